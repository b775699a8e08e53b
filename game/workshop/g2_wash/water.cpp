/*
 * Takes the water column from its entrance through two rinsing passes to its exit, then tells the
 * controller that the water is done. Each end_step advances the flight, lets a holding finger
 * override x, rinses at that x and then sets the loop volumes. One flight_ serves the entrance,
 * the hint and the way home, so flight_end uses the flags to tell which has ended. stage moves
 * from 0, rinsing, to 1, returning, and is not set back here.
 */
#include "game/workshop/g2_wash/water.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/state/global_state.h"
#include "game/workshop/g2_wash/control.h"
#include "game/workshop/g2_wash/hint.h"
#include "game/workshop/g2_wash/machine.h"
#include "game/workshop/g2_wash/wash_state.h"

namespace wy::game {
namespace {

constexpr double in_speed = 7, home_speed = 8, hint_speed = 17;
constexpr double loop_ms = 100, loop_end_ms = 200;

}  // namespace

void obj_g2_water_figater::create() {
    mtObj::create();
    sprite_index = global.spr("spr_g2_water_col");
    image_speed = 0;
    first_tutor = first_tutorial();
    alarm[start_alarm] = 1;
}

void obj_g2_water_figater::alarm_event(int n) {
    if (n == start_alarm) {
        skeleton_animation_set(*this, "action");
        image_speed = 1;
        running = true;
        move_in = true;
        flight_.start(arrive_x, y, in_speed);
        // Both loops start together and end_step only shifts their gains, so changing from one to
        // the other needs no restart.
        wsnd = start_loop(snd_water_spray, plain_gain);
        wosnd = start_loop(snd_water_spray_over, 1);
    } else if (n == hint_alarm) {
        show_hint();
    }
}

void obj_g2_water_figater::show_hint() {
    double mx = x;
    if (obj_g2_machine* m = rt().first<obj_g2_machine>()) mx = m->x;
    double tx = mx > x ? x + 180 : x - 180;
    play_wash_hint(x, y, tx, y, first_tutor);
    first_tutor = false;
    alarm[hint_alarm] = hint_repeat;
}

// tutor_path marks this flight as a hint, so that its arrival does not count as the end of the
// wash.
void obj_g2_water_figater::start_hint_flight(double hand_target_x) {
    if (md || move_in || move_out) return;
    tutor_path = true;
    if (first_tutorial()) wash_tutorial_step("hint_wash", true);
    flight_.start(hand_target_x + 50, y, hint_speed);
}

void obj_g2_water_figater::on_press() {
    if (md || move_in || move_out) return;
    // A press during the tutorial's hint flight takes the column from the hint, once.
    if (tutor_path) {
        tutor_path = false;
        flight_.stop();
    }
    md = true;
    // Keeping the grab offset stops the column from jumping to the finger: a column at 400 pressed
    // at 380 gives 20, which end_step adds to each finger position.
    mdx = x - mt_mouse_x;
    snd(snd_pick_up);
    alarm[hint_alarm] = -1;
    remove_wash_hints();
    if (ga_p) {
        ga_p = false;
        if (first_tutorial()) {
            wash_tutorial_step("wash_start");
        } else {
            wash_progress("start_water");
        }
    }
}

void obj_g2_water_figater::on_release_global() {
    if (!md) return;
    md = false;
    if (!move_out) alarm[hint_alarm] = 7 * 30;
}

// Runs on a flight's arrival and also straight from end_step when the return pass is over. In that
// second case x is not yet home, so the flight home starts and the closing steps wait for its
// arrival. The exact comparison with home works because advance assigns the target itself to x.
void obj_g2_water_figater::flight_end() {
    if (tutor_path) {
        tutor_path = false;
        return;
    }
    if (move_in) {
        move_in = false;
        return;
    }
    if (move_out) return;
    if (x != home) {
        if (!flight_.active) flight_.start(home, y, home_speed);
        return;
    }
    loop_gain(wsnd, 0, loop_end_ms);
    loop_gain(wosnd, 0, loop_end_ms);
    image_speed = 0;
    running = false;
    md = false;
    alarm[hint_alarm] = -1;
    if (first_tutorial()) {
        wash_tutorial_step("wash_success");
    } else {
        wash_progress("success_water", true);
    }
    move_out = true;
    if (obj_g2_control* c = g2_control()) c->water_done();
}

void obj_g2_water_figater::end_step() {
    if (flight_.active && flight_.advance(*this)) flight_end();
    if (!running) return;
    if (md) x = std::clamp(mt_mouse_x + mdx, minx, maxx);
    obj_g2_bubleholder* wash = wash_state();
    if (!wash) return;
    ht = false;
    for (double h = y - 250; h <= y + 230; h += 20) {
        wash->stage = stage == 0 ? 2 : 3;
        bool changed = stage == 0 ? wash->water_rinse(x) : wash->water_return(x);
        ht = ht || changed;
    }
    if (stage == 0 && wash->hit.share(wash->brush_prog) > 0.82) stage = 1;
    loop_gain(wsnd, ht ? 0 : plain_gain, loop_ms);
    loop_gain(wosnd, ht ? plain_gain : 0, loop_ms);
    // Back at the machine's left end, or at the end of its travel when the machine is wider.
    if (stage == 1 && (x < wash->pic_left() + 50 || x <= minx)) {
        // Without letting go here, the finger would keep overwriting x and the flight home could
        // not carry the column.
        md = false;
        if (!flight_.active) flight_end();
    }
    // clamp returns the bound itself, so this equality holds when the column is dragged to the
    // right end. The return pass then begins even if the share is still at or below 0.82.
    if (x == maxx) stage = 1;
}

void obj_g2_water_figater::room_end() {
    if (rt().room_persistent(rt().room())) return;
    stop_loop(wsnd);
    stop_loop(wosnd);
}

}  // namespace wy::game
