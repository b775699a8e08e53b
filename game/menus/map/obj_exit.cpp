/*
 * Freezes the current screen as a picture, draws it through a shader whose strength grows each
 * frame, and lays the exit artwork on top. Opening settles the mode for good: plain mode sets an
 * alarm that destroys the screen, while dialog mode adds app buttons and a close button that
 * reports back through close_event. The back key ends the game in either mode. The made_ flag
 * separates the real screen from a duplicate, which must neither draw nor free anything.
 */
#include "game/menus/map/obj_exit.h"

#include <algorithm>

#include "engine/draw/draw.h"
#include "engine/draw/gpu.h"
#include "engine/draw/sprite.h"
#include "engine/runtime/runtime.h"
#include "engine/services/installed_apps.h"
#include "game/core/draw/draw_shaders.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/touch/captcha.h"
#include "game/core/touch/modal_block.h"
#include "game/core/touch/obj_btn_close.h"
#include "game/core/transitions.h"
#include "game/core/util/analytics.h"
#include "game/menus/map/obj_btn_goto_app.h"
#include "game/menus/map/promoted_apps.h"

namespace wy::game {
namespace {

// Until the text table lands, the heading is this English text.
constexpr const char* offer_heading = "Try other games from Pexmoor!";
constexpr double app_x[] = {400, 615, 820};
constexpr double app_y = 230;
constexpr Colour heading_colour = make_colour_rgb(165, 74, 4);

void free_sprite(SpriteId& s) {
    if (s >= 0 && rt().renderer().sprite_exists(s)) rt().renderer().sprite_delete(s);
    s = -1;
}

// The button reports to the exit screen by instance id and event number, so its press arrives in
// user_event as close_event. Without a countdown the timer is zeroed as well.
obj_btn_close* add_close_button(obj_exit& exit, double y, bool with_timer) {
    auto* b = rt().instance_create<obj_btn_close>(930, y, exit.depth - 4);
    b->cb_obj = exit.id;
    b->cb_ind = obj_exit::close_event;
    b->with_timer = with_timer;
    if (!with_timer) b->timer = 0;
    return b;
}

}  // namespace

void obj_exit::create() {
    mtObj::create();
    // The count includes this instance, so more than one means a screen is already open. Returning
    // before made_ is set makes step, draw and clean_up skip the duplicate; otherwise its clean_up
    // could destroy the first screen's buttons.
    if (rt().instance_number(object_of<obj_exit>()) > 1) {
        rt().instance_destroy(this);
        return;
    }
    made_ = true;
    depth = top_layer_depth();  // over the screen; a gate opened later lies above it
    image_speed = 0;
    spr_exit = load_sprite("spr_exit_t", "menu/exit/spr_exit_" + global.current_mod + ".png");
    // The snapshot is taken before open_dialog creates its buttons, so they are not part of the
    // frozen picture.
    spr_surface = screen_snapshot(false);
    Renderer& r = rt().renderer();
    if (r.sprite_exists(spr_surface)) {
        Rect uv = r.sprite_get_uvs(spr_surface, 0);
        // The right and bottom texture coordinates go to the shader as v_size; a zero or negative
        // one is replaced by 1.
        su_w = uv.right > 0 ? uv.right : 1;
        su_h = uv.bottom > 0 ? uv.bottom : 1;
    }
    ShaderId shader = draw_shader(shd_exit_1);
    f_rad = shader_get_uniform(shader, "f_rad");
    v_size = shader_get_uniform(shader, "v_size");
    ra = 0;
    track_back_key = true;
    dialog = global.dlg_on_exit != 0;
    if (dialog) {
        open_dialog();
    } else {
        alarm[close_alarm] = close_frames;
    }
}

void obj_exit::open_dialog() {
    spr_background =
        load_sprite("spr_dlg7_7_background", std::string(offer_folder) + "bg_dlg7_7_exit_app.png");
    spr_ads = load_sprite("spr_ads_ok", std::string(offer_folder) + "spr_ads_ok.png");
    TextStyle style;
    style.language = global.current_mod;
    style.size = 40;
    style.bold = true;
    style.wrap_width = 800;
    style.align = HAlign::center;
    // The heading may fail to become a sprite; the index is then negative, the origin is left
    // alone and draw shows no heading.
    spr_text = text_to_sprite(offer_heading, style);
    if (spr_text >= 0) set_centre_origin(spr_text);
    InstalledApps& apps = rt().services().apps();
    for (std::size_t i = 0; i < promoted_apps().size(); ++i) {
        auto* b = rt().instance_create<obj_btn_goto_app>(app_x[i], app_y, depth - 5);
        // load_icon reads both bundle and download, so it has to come after them.
        b->bundle = promoted_apps()[i].bundle;
        b->download = apps.is_installed(b->bundle) ? 1 : 0;
        b->load_icon();
    }
    add_close_button(*this, 100, true);
}

void obj_exit::step() {
    if (!made_ || !dialog) return;
    // Keeps a way out of the dialog: once neither a gate nor a close button exists, a new one
    // appears without a countdown. While a gate is open none is added.
    if (!rt().first<obj_captcha>() && !rt().first<obj_btn_close>())
        add_close_button(*this, 70, false);
}

void obj_exit::alarm_event(int n) {
    if (n == close_alarm) rt().instance_destroy(this);
}

void obj_exit::user_event(int n) {
    if (n == close_event) rt().instance_destroy(this);
}

void obj_exit::on_back_key() {
    // The pending close is cancelled first, so the alarm cannot destroy the screen while the game
    // is ending.
    alarm[close_alarm] = -1;
    send_event("other_events", "exit_tap_back");
    rt().game_end();
}

void obj_exit::draw() {
    if (!made_) return;
    Renderer& r = rt().renderer();
    // One and zero overwrite what is beneath, so the snapshot's alpha cannot let the live screen
    // show through.
    gpu_set_blendmode_ext(bm_one, bm_zero);
    shader_set(draw_shader(shd_exit_1));
    shader_set_uniform_f(f_rad, static_cast<float>(ra));
    shader_set_uniform_f(v_size, static_cast<float>(su_w), static_cast<float>(su_h));
    // The strength is raised after it was sent, so the first frame is drawn at 0, the next at
    // 0.08, and from the nineteenth on it stays at 1.4.
    ra = std::clamp(ra + effect_step, 0.0, effect_max);
    if (r.sprite_exists(spr_surface)) {
        const View& v = rt().view();
        draw_sprite_stretched(spr_surface, 0, v.x, v.y, v.w, v.h);
    }
    shader_reset();
    gpu_set_blendmode(bm_normal);
    auto show = [&](SpriteId s, double px, double py, Colour c) {
        if (r.sprite_exists(s)) draw_sprite_ext(s, 0, px, py, 1, 1, 0, c, 1);
    };
    if (dialog) {
        show(spr_exit, 512, 450, c_white);
        show(spr_background, 512, 380, c_white);
        show(spr_ads, 130, 200, c_white);
        show(spr_text, 512, 100, heading_colour);
    } else {
        show(spr_exit, 512, 288, c_white);
    }
}

void obj_exit::clean_up() {
    if (!made_) return;
    free_sprite(spr_surface);
    if (!dialog) return;
    free_sprite(spr_background);
    free_sprite(spr_ads);
    free_sprite(spr_text);
    // The buttons are separate instances and would outlive the screen, so they are destroyed with
    // it; plain mode made none and has returned above.
    for (obj_btn_goto_app* b : rt().all<obj_btn_goto_app>()) rt().instance_destroy(b);
    for (obj_btn_close* b : rt().all<obj_btn_close>()) rt().instance_destroy(b);
}

}  // namespace wy::game
