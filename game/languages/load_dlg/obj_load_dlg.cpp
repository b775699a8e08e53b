#include "game/languages/load_dlg/obj_load_dlg.h"

#include "engine/runtime/runtime.h"
#include "game/core/touch/modal_block.h"

namespace wy::game {
namespace {

constexpr double layer_alpha = 0.3;
constexpr double ok_scale = 0.8;
constexpr double title_above = 120;
constexpr Colour title_colour = make_colour_rgb(181, 81, 13);

}  // namespace

void obj_load_dlg::create() {
    obj_scr_block* layer = modal_block(c_black, layer_alpha, id, overlay_tap_event);
    block = layer->id;
    depth = layer->depth - 1;
    auto* ok = rt().instance_create<obj_btn_load_ok>(x, y + ok_below, depth - 1);
    ok->target = id;
    ok->visible = false;
    ok->image_xscale = ok->image_yscale = ok_scale;
    btn_ok = ok->id;
}

void obj_load_dlg::destroy() {
    rt().instance_destroy(btn_ok);
    rt().instance_destroy(block);
}

void obj_load_dlg::draw() {
    if (sta <= 0) return;
    rt().renderer().draw_text(x, y - title_above, "Oops. No internet connection!", HAlign::center,
                              VAlign::middle, title_colour, 1, 1, 1, 0);
}

void obj_load_dlg::user_event(int n) {
    if (n == close_event || n == overlay_tap_event) close();
}

void obj_load_dlg::close() { rt().instance_destroy(this); }

void obj_btn_load_ok::create() {
    obj_btn::create();
    sprite_index = rt().renderer().sprite_find("spr_btnEmpty");
}

void obj_btn_load_ok::click() { rt().event_user(target, obj_load_dlg::close_event); }

}  // namespace wy::game
