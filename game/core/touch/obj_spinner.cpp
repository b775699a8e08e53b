/*
 * Draws a turning wheel under a still cap until the lifetime alarm destroys it. Its depth is taken
 * once, in create, so something made later can still lie above it.
 */
#include "game/core/touch/obj_spinner.h"

#include "engine/runtime/runtime.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/touch/modal_block.h"

namespace wy::game {
namespace {

constexpr int lifetime_alarm = 0;

}  // namespace

void obj_spinner::create() {
    depth = top_layer_depth();
    sprite_index = load_sprite("spr_wait_0", "menu/lang/spr_wait_0.png");
    cap = load_sprite("spr_wait_1", "menu/lang/spr_wait_1.png");
    alarm[lifetime_alarm] = lifetime_frames;
    // The inherited empty handler is kept, so a back key given to the spinner does nothing.
    track_back_key = true;
    SpriteId back = global.spr("spr_menu_back");
    if (rt().renderer().sprite_exists(back)) mask_index = back;
}

void obj_spinner::alarm_event(int n) {
    if (n == lifetime_alarm) rt().instance_destroy(this);
}

void obj_spinner::draw() {
    // The turn is made in draw, so it advances per drawn frame: 72 draws make a full circle.
    image_angle -= turn_per_frame;
    draw_self();
    rt().renderer().draw_sprite_ext(cap, 0, x, y, image_xscale, image_yscale, 0, c_white, 1);
}

}  // namespace wy::game
