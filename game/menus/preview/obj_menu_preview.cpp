/*
 * Shows one composed picture of the current house, which fades in and stays until it is destroyed.
 * In the house menu create also puts a veil behind it, and step adds the close button once the
 * fade has ended. The picture itself is composed by the first draw, not by create. The close
 * event, the back key and a room start all end in instance_destroy, so destroy takes away the veil
 * and the button, and clean_up frees the picture.
 */
#include "game/menus/preview/obj_menu_preview.h"

#include <algorithm>

#include "engine/draw/sprite.h"
#include "engine/runtime/runtime.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/modal_block.h"
#include "game/menus/common/state_pictures.h"
#include "game/menus/preview/obj_menu_preview_close.h"

namespace wy::game {
namespace {

bool in_house_menu() { return rt().room() == rm_menu; }

// Resets the id to -1, so freeing twice does nothing and draw can tell that no picture is left.
void free_sprite(SpriteId& s) {
    if (s >= 0 && sprite_exists(s)) sprite_delete(s);
    s = -1;
}

}  // namespace

int obj_menu_preview::shown_stage() {
    const int house = global.cur_house;
    // Progress 3 shows stage 2, and progress 0 gives -1, which is clamped to 0. The inner max
    // keeps the upper bound from falling below 0 for a house without levels, as std::clamp
    // requires.
    const int k = in_house_menu() ? get_progress(house) - 1 : global.cur_stage;
    return std::clamp(k, 0, std::max(0, get_level_nums(house) - 1));
}

void obj_menu_preview::create() {
    image_alpha = 0;
    image_xscale = image_yscale = default_scale;
    if (!in_house_menu()) return;
    obj_scr_block* veil =
        modal_block(c_black, 0.6, object_of<obj_menu_previewClose>(), click_event);
    block = veil->id;
    depth = veil->depth - 1;
    track_back_key = true;
}

void obj_menu_preview::step() {
    if (!fade_in) return;
    image_alpha = std::min(1.0, image_alpha + fade_step);
    if (image_alpha < 1) return;
    // Cleared before the button is made, so later steps return early and only one button appears.
    fade_in = false;
    if (in_house_menu()) {
        rt().instance_create<obj_menu_previewClose>(x + 480 * image_xscale, y - 230 * image_yscale,
                                                    depth - 10);
    }
}

void obj_menu_preview::compose() {
    // Set before the loading, so a failed load is not tried again on every draw.
    composed = true;
    const int house = global.cur_house;
    SpriteId state = load_sprite_u(
        "spr_fstate",
        "menu/states/h" + std::to_string(house) + "_s" + std::to_string(shown_stage()) + ".jpg",
        true);
    SpriteId frame = load_sprite_u("spr_st_frame", "menu/spr_menu_preview_frame.png", true);
    rt().log().write("pre exit");
    if (sprite_exists(state) && sprite_exists(frame)) {
        rt().log().write("after exit");
        picture = rounded_state_picture(state, frame, house);
    }
    free_sprite(state);
    free_sprite(frame);
}

void obj_menu_preview::draw() {
    if (!composed) compose();
    if (picture < 0 || !sprite_exists(picture)) return;
    rt().renderer().draw_sprite_ext(picture, 0, x, y, image_xscale, image_yscale, 0, c_white,
                                    image_alpha);
}

void obj_menu_preview::room_start() { rt().instance_destroy(this); }

void obj_menu_preview::destroy() {
    rt().instance_destroy(block);
    rt().instance_destroy(object_of<obj_menu_previewClose>());
}

void obj_menu_preview::clean_up() { free_sprite(picture); }

void obj_menu_preview::user_event(int n) {
    if (n == close_event) rt().instance_destroy(this);
}

void obj_menu_preview::on_back_key() { rt().instance_destroy(this); }

}  // namespace wy::game
