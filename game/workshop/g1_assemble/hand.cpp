/*
 * Plays the hint as a chain of alarms: wait, travel to the silhouette, rest, leave. While it
 * travels, the real part is hidden and the hand draws a copy of it. A plain hint only shows the
 * way, whereas a tutorial hint moves the part along and lets it land through the part's own
 * arrive. Removing the hand at any point makes its part visible again.
 */
#include "game/workshop/g1_assemble/hand.h"

#include <cmath>

#include "engine/runtime/runtime.h"
#include "game/core/util/dlog.h"
#include "game/workshop/g1_assemble/control.h"
#include "game/workshop/g1_assemble/parts.h"

namespace wy::game {
namespace {

// Looks the part up by id each time, so a target that has gone gives null instead of a stale
// pointer.
obj_g1_part* part_of(int id) {
    Instance* i = rt().find(id);
    return i && i->is_a(object_of<obj_g1_part>()) ? static_cast<obj_g1_part*>(i) : nullptr;
}

void touch_unplaced_parts(bool on) {
    for (obj_g1_part* p : g1_parts()) p->mt_enable = on && !p->placed;
}

}  // namespace

void obj_g1_hand::create() {
    dlog("CREATE HAND");
    depth = -50;
    image_speed = 0;
    image_index = 0;
    sprite_index = rt().renderer().sprite_find("spr_g1_hand");
    const View& v = rt().view();
    for (obj_g1_part* p : g1_parts()) {
        // Takes the first unplaced part that lies more than 40 above the view's lower edge, so the
        // hint does not point at one outside the view.
        if (!p->placed && p->y < v.y + v.h - 40) {
            target = p->id;
            break;
        }
    }
    obj_g1_part* p = part_of(target);
    if (!p) {
        rt().instance_destroy(this);
        return;
    }
    x = p->x;
    y = p->y;
    alarm[travel_alarm] = wait_frames;
}

void obj_g1_hand::alarm_event(int n) {
    if (n == rest_alarm) {
        image_index = 0;
        alarm[leave_alarm] = wait_frames;
        return;
    }
    if (n == leave_alarm) {
        rt().instance_destroy(this);
        return;
    }
    if (n != travel_alarm) return;
    obj_g1_part* p = part_of(target);
    obj_g1_partPlace* s = p ? g1_silhouette_of(p->ind) : nullptr;
    if (!s) {
        rt().instance_destroy(this);
        return;
    }
    image_index = 1;
    x = from_x_ = p->x;
    y = from_y_ = p->y;
    to_x_ = s->x;
    to_y_ = s->y;
    start_scale_ = p->image_xscale;
    travelling_ = true;
    p->visible = false;
    if (tutorial_help) {
        // The child cannot pick up a part while the hand carries one; step or destroy gives the
        // touch back.
        touch_unplaced_parts(false);
        // Fills in what a matching release would have set, so that arrive treats the landing as a
        // hit.
        p->hit = true;
        p->hitId = s->id;
        p->home_x = s->x;
        p->home_y = s->y;
    }
}

void obj_g1_hand::step() {
    if (!travelling_) return;
    double dx = to_x_ - x, dy = to_y_ - y;
    double d = std::hypot(dx, dy);
    // Within one step's reach it lands exactly, which also avoids dividing by a zero distance. A
    // way of 100 takes five steps of 19 and a sixth for the remaining 5.
    bool done = d <= travel_speed;
    if (done) {
        x = to_x_;
        y = to_y_;
    } else {
        x += dx / d * travel_speed;
        y += dy / d * travel_speed;
    }
    obj_g1_part* p = part_of(target);
    if (tutorial_help && p) {
        p->x = x;
        p->y = y;
    }
    if (!done) return;
    travelling_ = false;
    // Must come before arrive: the carried part is not yet placed and gets its touch back here,
    // and place_on then takes it away for good.
    touch_unplaced_parts(true);
    g1_set_hint_timer(obj_g1_control::hint_delay);
    if (tutorial_help && p) {
        p->visible = true;
        p->arrive();  // lands as if the child had dropped it there
    }
    alarm[rest_alarm] = wait_frames;
}

void obj_g1_hand::draw() {
    Renderer& r = rt().renderer();
    obj_g1_part* p = part_of(target);
    if (travelling_ && p) {
        double total = std::hypot(to_x_ - from_x_, to_y_ - from_y_);
        double covered = std::hypot(x - from_x_, y - from_y_);
        double t = total > 0 ? covered / total : 1;
        // The copy grows towards full size with the distance covered: from 0.5, halfway gives
        // 0.75.
        double scale = start_scale_ + (1 - start_scale_) * t;
        r.draw_sprite_ext(p->sprite_index, 0, x, y, scale, scale, 0, c_white, 1);
    }
    if (r.sprite_exists(sprite_index))
        r.draw_sprite_ext(sprite_index, static_cast<int>(image_index), x, y, 1, 1, 0, c_white, 1);
}

void obj_g1_hand::destroy() {
    // Covers a hand removed in mid-travel, when step can no longer give the touch back.
    if (travelling_ && tutorial_help) touch_unplaced_parts(true);
    if (obj_g1_part* p = part_of(target)) p->visible = true;
}

}  // namespace wy::game
