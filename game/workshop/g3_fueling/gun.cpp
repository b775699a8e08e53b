/*
 * Moves the fuel nozzle by finger or by flight and bends the hose to follow it. What an arrival
 * means depends on two fields: without busy it is a return after a miss, busy with sta 0 means
 * seated in the tank, and busy with sta 1 means home after filling. Seating sets the controller's
 * pump alarm, and the final return makes the machine drive off. busy stays set from the snap
 * onward, so the nozzle cannot be picked up again.
 */
#include "game/workshop/g3_fueling/gun.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "game/core/game.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/state/global_state.h"
#include "game/core/util/analytics.h"
#include "game/workshop/g3_fueling/control.h"
#include "game/workshop/g3_fueling/machine.h"
#include "game/workshop/banner_keep_out.h"
#include "game/workshop/mini_game_control.h"

namespace wy::game {
namespace {

constexpr int snd_pick_up = 5, snd_snap = 8;
constexpr int pump_phase_delay = 3;
constexpr double max_push_back = 999;
constexpr double hint_from_x = -50, hint_from_y = 50;

}  // namespace

// --- Nozzle ---

void obj_g3_gun::create() {
    mtObj::create();
    sprite_index = global.spr("spr_g3_gun");
    image_speed = 0;
    image_index = 0;
    home_x = x;
    home_y = y;
    auto* hose = rt().instance_create<obj_g3_hose>(x, y, depth + 0.1);
    hose->target = id;
}

void obj_g3_gun::on_press() {
    if (busy || md) return;
    alarm[hint_alarm] = -1;
    remove_g2_hands();
    snd(snd_pick_up);
    // A nozzle flying home after a miss can be caught in the air; its flight must end or it would
    // pull against the finger.
    flying_ = false;
    md = true;
    mdx = x - mt_mouse_x;
    mdy = y - mt_mouse_y;
}

void obj_g3_gun::on_release_global() {
    if (!md) return;
    md = false;
    obj_g3_machine* machine = g3_machine();
    double tip_at_x = x + tip_x, tip_at_y = y + tip_y;
    // The distance is taken from the nozzle's tip, not its origin. For a tank at (300, 300) the
    // origin has to fly to (449, 186), since the tip lies 149 left of it and 114 below.
    if (machine && std::hypot(machine->tarX - tip_at_x, machine->tarY - tip_at_y) < snap_distance) {
        snd(snd_snap);
        busy = true;
        fly_to(machine->tarX - tip_x, machine->tarY - tip_y, snap_speed);
        if (global.first_tutor)
            send_event("first_step_1session", "tutorial", "fuel", "hint_hose_insert", "player");
        return;
    }
    alarm[hint_alarm] = hint_delay;
    fly_to(home_x, home_y, home_speed);
}

// Does for the hint hand what a successful release does for the player. The target is used as the
// nozzle's origin, with no tip offset taken off here, and the event is reported as "game" instead
// of "player".
void obj_g3_gun::carried_by_hand(double to_x, double to_y, double speed) {
    snd(snd_snap);
    busy = true;
    md = false;
    if (global.first_tutor)
        send_event("first_step_1session", "tutorial", "fuel", "hint_hose_insert", "game");
    fly_to(to_x, to_y, speed);
}

void obj_g3_gun::leave_tank() {
    image_index = 0;
    // sta has to change before the flight ends, or arrive would take the homecoming for another
    // seating and start the pump phase again.
    sta = 1;
    busy = true;
    md = false;
    fly_to(home_x, home_y, full_speed);
}

void obj_g3_gun::fly_to(double tx, double ty, double speed) {
    to_x_ = tx;
    to_y_ = ty;
    speed_ = speed;
    flying_ = true;
}

void obj_g3_gun::step() {
    if (md) {
        x = mt_mouse_x + mdx;
        y = mt_mouse_y + mdy;
    }
    if (obj_g3_pointer* p = g3_pointer()) p->show = md;
    if (flying_) {
        double dx = to_x_ - x, dy = to_y_ - y;
        double d = std::hypot(dx, dy);
        if (d <= speed_) {
            x = to_x_;
            y = to_y_;
            // The flight is closed before arrive runs, and the position is already exact by then.
            flying_ = false;
            arrive();
        } else {
            x += dx / d * speed_;
            y += dy / d * speed_;
        }
    }
    stay_in_view();
    keep_below_banner(*this);
}

// Works out the sprite's scaled box from its origin and pushes it back by the amount it sticks
// out. With the view starting at 0, a left edge at -30 moves the nozzle 30 to the right. One push
// is at most max_push_back.
void obj_g3_gun::stay_in_view() {
    Renderer& r = rt().renderer();
    if (!r.sprite_exists(sprite_index)) return;
    const View& v = rt().view();
    double left = x - r.sprite_get_xoffset(sprite_index) * image_xscale;
    double top = y - r.sprite_get_yoffset(sprite_index) * image_yscale;
    double right = left + r.sprite_get_width(sprite_index) * image_xscale;
    double bottom = top + r.sprite_get_height(sprite_index) * image_yscale;
    auto push = [](double over) { return std::min(over, max_push_back); };
    if (left < v.x) x += push(v.x - left);
    if (right > v.x + v.w) x -= push(right - v.x - v.w);
    if (top < v.y) y += push(v.y - top);
    if (bottom > v.y + v.h) y -= push(bottom - v.y - v.h);
}

void obj_g3_gun::arrive() {
    if (!busy) return;  // home after a miss
    if (sta == 0) {
        image_index = 1;
        if (!global.first_tutor) Game::current().hooks().report_progress("hose_insert", false);
        if (obj_g3_control* c = g3_control())
            c->alarm[obj_g3_control::pump_alarm] = pump_phase_delay;
        return;
    }
    depth = home_depth;
    if (obj_g3_machine* m = g3_machine()) m->drive_off();
}

void obj_g3_gun::alarm_event(int n) {
    if (n == hint_alarm) show_hint();
}

void obj_g3_gun::show_hint() {
    // Set again before the machine is looked up, so the hint keeps trying even when there is no
    // machine yet.
    alarm[hint_alarm] = hint_repeat;
    obj_g3_machine* machine = g3_machine();
    if (!machine) return;
    auto* hand = rt().instance_create<obj_g2_hand>(x + hint_from_x, y + hint_from_y);
    hand->tx = machine->tarX;
    hand->ty = machine->tarY;
    // Only one hand gets the tutorial role; the flag is used up here, and later hints are plain
    // ones.
    if (tutorial_help) {
        hand->tutorial_fuel = true;
        tutorial_help = false;
    }
    hand->play_hint();
}

// --- Hose ---

void obj_g3_hose::create() { textured_curve_init4pw(segments, global.spr("spr_g3_hose")); }

void obj_g3_hose::start_flow() {
    act = true;
    sh = 0;
}

// The shift grows by 0.05 a step, so 20 steps add 1; draw passes it to the curve as its last
// argument.
void obj_g3_hose::step() {
    if (act) sh += flow_step;
}

// Runs after step, so the hose takes the nozzle's position of this same frame and does not trail
// behind it.
void obj_g3_hose::end_step() {
    Instance* gun = rt().find(target);
    if (!gun) return;
    x = gun->x;
    y = gun->y;
    depth = gun->depth + 0.1;
    // The third control point lies 100 right of the middle between the nozzle's side and the
    // anchor: a nozzle at x 300 gives (340 + 700) / 2 + 100 = 620.
    double bend_x = (gun->x + 40 + anchor_x) / 2 + 100;
    double p[4][2] = {
        {gun->x, gun->y}, {gun->x + 40, gun->y - 40}, {bend_x, gun->y}, {anchor_x, anchor_y}};
    std::copy(&p[0][0], &p[0][0] + 8, &points[0][0]);
}

void obj_g3_hose::draw() {
    draw_textured_curve4pw(points[0][0], points[0][1], points[1][0], points[1][1], points[2][0],
                           points[2][1], points[3][0], points[3][1], width, sh);
}

void obj_g3_hose::room_end() {
    // A room kept for a pause is coming back, so its hose must survive the exit.
    if (room_kept_for_pause()) return;
    rt().instance_destroy(this);
}

void obj_g3_hose::clean_up() { textured_curve_delete4p(); }

}  // namespace wy::game
