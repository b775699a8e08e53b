/*
 * Drives the button's pulse from draw: once phase is set to 0 the scale grows, shrinks and arms
 * the alarm that clicks. Until then it is drawn at rest size.
 */
#include "game/racing/obj_g6_btn_pitstop.h"

#include "engine/runtime/runtime.h"
#include "game/core/room_change.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/room_table.h"

namespace wy::game {

void obj_g6_btn_pitstop::create() {
    obj_btn::create();
    sprite_index = load_sprite("spr_pitstop_btn", "g6_racing/btn_pit_stop.png");
}

void obj_g6_btn_pitstop::draw() {
    if (phase == 0) {
        scale += pulse_step;
        if (scale > top_scale) phase = 1;
    } else if (phase == 1) {
        scale -= pulse_step;
        if (scale < rest_scale) phase = 2;
    } else if (phase == 2) {
        // This phase lasts one draw, so the alarm is set once and its 4 s count from the end of
        // the pulse, not its start.
        alarm[self_click_alarm] = 4 * Runtime::fps;
        phase = 3;
    }
    Renderer& r = rt().renderer();
    if (r.sprite_exists(sprite_index))
        r.draw_sprite_ext(sprite_index, 0, x, y, scale * image_xscale, scale * image_yscale, 0,
                          c_white, 1);
}

void obj_g6_btn_pitstop::alarm_event(int n) {
    obj_btn::alarm_event(n);
    if (n == self_click_alarm) click();
}

void obj_g6_btn_pitstop::click() { room_goto_f(rm_g6_pit_stop); }

}  // namespace wy::game
