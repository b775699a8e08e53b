/*
 * Lets a brush be dragged left and right over the foamed machine and passes its position to the
 * wash state. bring_in flies it to minx, start_rolling enables touch and the two sound loops, and
 * end_step moves it and calls brush_scrub in stage 0 or brush_clear in other stages. flight_end
 * counts down mcnt before it sends the brush home, tells the controller and flies it out; end_step
 * then destroys it.
 */
#include "game/workshop/g2_wash/brush.h"

#include "engine/runtime/runtime.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/state/global_state.h"
#include "game/workshop/g2_wash/control.h"
#include "game/workshop/g2_wash/hint.h"
#include "game/workshop/g2_wash/machine.h"
#include "game/workshop/g2_wash/wash_state.h"

namespace wy::game {
namespace {

constexpr double in_speed = 9, home_speed = 8, leave_x = -120;
constexpr double loop_ms = 100, loop_end_ms = 200;

}  // namespace

void obj_g2_brush::create() {
    mtObj::create();
    sprite_index = global.spr("spr_g2_brush");
    image_speed = 0;
    mt_enable = false;
    home_x = x;
    home_y = y;
}

void obj_g2_brush::bring_in() {
    if (move_in) return;
    move_in = true;
    depth = -10;
    flight_.start(minx, y, in_speed);
    wash_report("succes_soap");
}

void obj_g2_brush::start_rolling() {
    // Both loops run from the start, so end_step only has to shift the gain between them.
    rotate_s = start_loop(snd_brush_roll, 0);
    loop_gain(rotate_s, 1, 200);
    rotate_so = start_loop(snd_brush_roll_over, 0);
    mt_enable = true;
    rolling = true;
    image_speed = 1;
    alarm[hint_alarm] = stage_index_zero() ? first_stage_hint : hint_delay;
}

void obj_g2_brush::flight_end() {
    if (move_out) return;
    // mcnt starts at 2, so the first two calls only clear busy. The third starts the flight home,
    // or finishes at once if the brush is already there; the arrival calls this again and
    // finishes.
    bool was_counting = mcnt > 0;
    --mcnt;
    if (was_counting) {
        busy = false;
        return;
    }
    if (x != home_x) {
        if (!flight_.active || flight_.tx != home_x) flight_.start(home_x, y, home_speed);
        return;
    }
    loop_gain(rotate_s, 0, loop_end_ms);
    loop_gain(rotate_so, 0, loop_end_ms);
    rolling = false;
    image_speed = 0;
    alarm[hint_alarm] = -1;
    if (!first_tutorial()) wash_progress("success_brush");
    move_out = true;
    md = false;
    mt_enable = false;
    if (obj_g2_control* c = g2_control()) c->brush_done();
    flight_.start(leave_x, y, first_tutorial() ? 1000 : in_speed);
}

void obj_g2_brush::on_press() {
    if (busy || !rolling || flight_.active || move_out) return;
    if (ga_p) {
        ga_p = false;
        wash_progress("start_brush");
    }
    alarm[hint_alarm] = -1;
    remove_wash_hints();
    snd(snd_pick_up);
    md = true;
    mdx = x - mt_mouse_x;
}

void obj_g2_brush::on_release_global() {
    if (!md) return;
    md = false;
    if (rolling) alarm[hint_alarm] = hint_delay;
}

void obj_g2_brush::end_step() {
    if (flight_.active && flight_.advance(*this)) {
        if (move_out) {
            stop_loop(rotate_s);
            stop_loop(rotate_so);
            rt().instance_destroy(this);
            return;
        }
        flight_end();
    }
    if (!rolling && !move_out) return;
    if (move_out) return;
    // A finger 200 or more to the right is ignored, so the brush cannot jump that far ahead.
    if (md && mt_mouse_x - x < 200) x = std::clamp(mt_mouse_x + mdx, minx, maxx);
    obj_g2_bubleholder* wash = wash_state();
    if (!wash) return;
    ht = false;
    for (double h = y - 250; h <= y + 230; h += 20) {
        const double at = reach(x, *wash);
        bool changed = stage == 0 ? wash->brush_scrub(at) : wash->brush_clear(at);
        if (changed || wash->on_machine(x, h)) ht = true;
        // Scrubbing or clearing can end the passes through flight_end, so the loop stops once the
        // brush is leaving or gone.
        if (move_out || !alive()) return;
    }
    loop_gain(rotate_s, ht ? 0 : 1, loop_ms);
    loop_gain(rotate_so, ht ? 1 : 0, loop_ms);
    if (stage == 1) {
        wash->stage = 1;
        wash->brush_scrub(reach(maxx, *wash));
        if (x <= home_x + 10) wash->brush_clear(reach(minx, *wash));
    }
}

double obj_g2_brush::reach(double bx, const obj_g2_bubleholder& wash) const {
    // With soap from 100 to 950, a brush at 880 reaches 950, one at 130 reaches 101 and one at 500
    // stays at 500.
    if (bx >= maxx) return std::max(bx, wash.soap.right());
    if (bx <= minx) return std::min(bx, wash.soap.left() + 1);  // just inside: column 0 on
    return bx;
}

void obj_g2_brush::alarm_event(int n) {
    if (n != hint_alarm) return;
    double mx = x;
    // Without a machine mx equals x, and the hint points 180 to the left.
    if (obj_g2_machine* m = rt().first<obj_g2_machine>()) mx = m->x;
    play_wash_hint(x, y, mx > x ? x + 180 : x - 180, y);
    alarm[hint_alarm] = hint_repeat;
}

void obj_g2_brush::room_end() {
    if (rt().room_persistent(rt().room())) return;
    stop_loop(rotate_s);
    stop_loop(rotate_so);
}

}  // namespace wy::game
