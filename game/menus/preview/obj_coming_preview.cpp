/*
 * The preview lays a veil behind itself, turns off touch for everything but the veil, itself and
 * the close buttons, and fades in. In the house menu and the premenu it adds a close button once
 * fully visible. Closing destroys the preview, and destroy then takes the veil away and gives
 * touch back.
 */
#include "game/menus/preview/obj_coming_preview.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/modal_block.h"
#include "game/menus/preview/obj_menu_preview_close.h"

namespace wy::game {

double obj_coming_preview::scale_for(double surface_ratio) {
    // Wider surfaces get a smaller card: a ratio of 2 gives 0.86, while 1.33 would give 1.29 and
    // is held at 0.98.
    return std::clamp(1.72 / surface_ratio, 0.7, 0.98);
}

void obj_coming_preview::create() {
    mtObj::create();
    // Over another modal layer it goes at once and leaves that layer as it was.
    if (!rt().all<obj_scr_block>().empty()) {
        rt().instance_destroy(this);
        return;
    }
    obj_scr_block* veil = modal_block(c_black, 0.6, id, close_event);
    block = veil->id;
    depth = veil->depth - 1;
    for (Instance* i : rt().all_instances()) {
        if (auto* t = dynamic_cast<mtObj*>(i)) t->mt_enable = false;
    }
    // The loop above has also switched off the veil and the card, so both are switched on again.
    veil->mt_enable = true;
    mt_enable = true;
    for (auto* b : rt().all<obj_menu_previewClose>()) b->mt_enable = true;
    // Tells destroy that there is a freeze to undo; after the early return it stays false, and the
    // other layer is not disturbed.
    froze_ = true;
    if (rt().room() != rm_menu_map) sprite_index = global.spr("spr_coming_full");
    track_back_key = true;
    image_xscale = image_yscale = scale_for(global.surface_ratio);
    if (image_xscale < 0.98) y += 10;
    image_alpha = 0;
}

void obj_coming_preview::step() {
    if (!fade_in) return;
    image_alpha = std::min(1.0, image_alpha + fade_step);
    if (image_alpha < 1) return;
    // Ends the fade for good, so the close button is created only once.
    fade_in = false;
    const int room = rt().room();
    if (room != rm_menu && room != global.rm_premenu) return;
    // Without its picture the card is a point, and its close button still closes it.
    Renderer& r = rt().renderer();
    const bool shown = r.sprite_exists(sprite_index);
    const double right =
        shown ? x + (r.sprite_get_width(sprite_index) - r.sprite_get_xoffset(sprite_index)) *
                        image_xscale
              : x + 20;
    const double top = shown ? y - r.sprite_get_yoffset(sprite_index) * image_yscale : y - 20;
    // The button sits 20 pixels inside the top right corner: with x 512, width 800, offset 400 and
    // scale 0.98 the edge is at 904 and the button at 884. Without a picture the sums come back to
    // x and y.
    rt().instance_create<obj_menu_previewClose>(right - 20, top + 20, depth - 10);
}

void obj_coming_preview::draw() {
    if (rt().renderer().sprite_exists(sprite_index)) draw_self();
}

void obj_coming_preview::destroy() {
    if (!froze_) return;
    rt().instance_destroy(object_of<obj_menu_previewClose>());
    rt().instance_destroy(block);
    for (Instance* i : rt().all_instances()) {
        if (auto* t = dynamic_cast<mtObj*>(i); t && t->alive()) t->mt_enable = true;
    }
}

void obj_coming_preview::user_event(int n) {
    // The veil was given this event together with the card's id.
    if (n == close_event) rt().instance_destroy(this);
}

void obj_coming_preview::on_back_key() { rt().instance_destroy(this); }

void obj_comingSoon::create() {
    obj_btn::create();
    adaptive = false;
    relative = true;
    depth = -10;
    sprite_index = global.spr("spr_coming_small");
}

void obj_comingSoon::click() {
    // The depth passed here is temporary, as create replaces it with one just in front of the
    // veil.
    rt().instance_create<obj_coming_preview>(rt().room_width() / 2.0, rt().room_height() / 2.0,
                                             -600);
}

}  // namespace wy::game
