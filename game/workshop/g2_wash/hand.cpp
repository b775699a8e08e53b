/*
 * The hint hand runs as a chain of alarms: play_hint arms the press, the press starts the trip in
 * set_off, arrival arms the opening, and the opening arms the removal, with wait_frames between
 * links. step moves the hand only while a trip is under way. A carried tool gets its order once,
 * in set_off, at the moment the hand leaves.
 */
#include "game/workshop/g2_wash/hand.h"

#include <cmath>

#include "engine/runtime/runtime.h"
#include "game/workshop/g2_wash/water.h"
#include "game/workshop/g3_fueling/gun.h"

namespace wy::game {
namespace {

// The fuel nozzle's tip and the water column's front, from their origins.
constexpr double nozzle_tip_x = -149, nozzle_tip_y = 114;
constexpr double column_reach = 50;

}  // namespace

void remove_g2_hands() {
    for (obj_g2_hand* h : rt().all<obj_g2_hand>()) rt().instance_destroy(h);
}

void obj_g2_hand::create() {
    depth = depth_above_all;
    image_speed = 0;
    image_index = 0;
    sprite_index = rt().renderer().sprite_find("spr_g2_hand");
}

void obj_g2_hand::user_event(int n) {
    if (n == play_hint_event) play_hint();
}

void obj_g2_hand::aim(double to_x, double to_y, bool carry_water) {
    tx = to_x;
    ty = to_y;
    tutorial_wash = carry_water;
    play_hint();
}

// The hand that asks while another exists destroys itself and arms no alarm, so two hints don't
// play over each other.
void obj_g2_hand::play_hint() {
    for (obj_g2_hand* other : rt().all<obj_g2_hand>()) {
        if (other != this) {
            rt().instance_destroy(this);
            return;
        }
    }
    alarm[press_alarm] = wait_frames;
}

void obj_g2_hand::alarm_event(int n) {
    if (n == press_alarm) {
        image_index = 1;
        set_off();
    } else if (n == open_alarm) {
        image_index = 0;
        alarm[leave_alarm] = wait_frames;
    } else if (n == leave_alarm) {
        rt().instance_destroy(this);
    }
}

// The goal is copied here, so a later change of tx or ty does not bend a trip under way. If both
// tool flags are set, the fuel nozzle wins.
void obj_g2_hand::set_off() {
    to_x_ = tx;
    to_y_ = ty;
    speed_ = speed;
    if (tutorial_fuel) {
        tutorial_fuel = false;
        // Subtracting the tip's offset puts the tip, not the origin, on the target: for a target
        // of (500, 300) the origin goes to (649, 186).
        if (HandCarried* gun = rt().first<obj_g3_gun>())
            gun->carried_by_hand(tx - nozzle_tip_x, ty - nozzle_tip_y, speed);
    } else if (tutorial_wash) {
        tutorial_wash = false;
        to_x_ = tx + column_reach;
        speed_ = wash_speed;
        // The column flies to the same point itself (and reports the hint).
        if (auto* column = rt().first<obj_g2_water_figater>()) column->start_hint_flight(tx);
    }
    // Already at the goal, the hand skips the trip and just waits to open.
    if (x == to_x_ && y == to_y_) {
        alarm[open_alarm] = wait_frames;
        return;
    }
    travelling_ = true;
}

void obj_g2_hand::step() {
    if (!travelling_) return;
    double dx = to_x_ - x, dy = to_y_ - y;
    double d = std::hypot(dx, dy);
    // Snapping within one step's reach prevents overshoot and also catches d = 0 before the
    // division below.
    if (d <= speed_) {
        x = to_x_;
        y = to_y_;
        travelling_ = false;
        alarm[open_alarm] = wait_frames;
    } else {
        x += dx / d * speed_;
        y += dy / d * speed_;
    }
}

void obj_g2_hand::draw() {
    Renderer& r = rt().renderer();
    if (r.sprite_exists(sprite_index))
        r.draw_sprite_ext(sprite_index, static_cast<int>(image_index), x, y, 1, 1, 0, c_white, 1);
}

}  // namespace wy::game
