/*
 * A balloon can be popped by the player's press or by the hint hand, and both ways go through pop,
 * which swaps its skeleton for the bursting one. A balloon marked by the controller creates the
 * hand in its own step; the hand then follows it by id and runs through a chain of three alarms to
 * point, press and leave. Confetti lasts for one animation and removes itself.
 */
#include "game/menus/parade/obj_pd_ballon.h"

#include <string>

#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/util/analytics.h"
#include "game/core/util/names.h"
#include "game/menus/parade/obj_pd_background.h"

namespace wy::game {
namespace {

constexpr int skins = 7;
constexpr int pop_animations = 5;
constexpr double konfeti_depth = -2;
constexpr double hand_depth = -100;

std::string skin_name(int skin) { return "sk" + std::to_string(skin); }

// Searching back from position 0 can match only at the start, so this is a prefix test: boom_3
// passes and action_1 does not.
bool popping(Instance& i) { return skeleton_animation_get(i).rfind("boom_", 0) == 0; }

}  // namespace

void obj_pd_ballon::create() {
    mtObj::create();
    ind = ++global.ballon_cnt;
    // The skin number is kept because pop loads another skeleton and must give it the same skin.
    skin = rt().random().irandom_range(1, skins);
    sprite_index = load_sprite("spr_pd_baloon", "parade/balloon_parade.json");
    image_xscale = image_yscale = scale;
    skeleton_animation_set(*this, "action_1");
    skeleton_skin_set(*this, skin_name(skin));
}

void obj_pd_ballon::step() {
    if (!help_this || x <= hint_from_x) return;
    // Cleared first, so one mark brings at most one hand, and not before the balloon has passed x
    // 30.
    help_this = 0;
    auto* hand = rt().instance_create<obj_pd_help>(x, y - hand_above, hand_depth);
    // A second hand destroys itself in create, so only a living one gets a target and is started.
    if (hand->alive()) {
        hand->target = id;
        rt().event_user(hand, obj_pd_help::start_event);
    }
    obj_pd_background::rearm_hints(obj_pd_background::hint_after_pop_frames);
}

void obj_pd_ballon::on_press() {
    if (!boom) pop(mt_mouse_x, mt_mouse_y);
}

// A popped balloon keeps the box it had, so a press on it reaches nothing beneath.
bool obj_pd_ballon::contains(double px, double py) const {
    if (!boom) return mtObj::contains(px, py);
    return px >= x + popped_box_.left && px <= x + popped_box_.right && py >= y + popped_box_.top &&
           py <= y + popped_box_.bottom;
}

// Callers check boom first, as pop itself does not.
void obj_pd_ballon::pop(double px, double py) {
    const std::string number = std::to_string(ind);
    if (global.first_tutor) {
        send_event("first_step_1session", "tutorial", "final_movie", "balloons", number);
    } else {
        send_event(get_name_house(global.cur_house).value_or("") + "_1session", "final_movie",
                   "balloons", number);
    }
    snd(pop_sound);
    rt().instance_create<obj_pd_konfeti>(px, py, konfeti_depth);
    // Measured before the sprite changes, while the bounds are still those of the whole balloon.
    // They are stored relative to it, so a left side at 280 with x at 300 becomes -20 and moves
    // along with the balloon.
    const Rect box = skeleton_get_bounds(*this);
    popped_box_ = {box.left - x, box.top - y, box.right - x, box.bottom - y};
    sprite_index = global.spr("spr_pd_ballon_bang");
    skeleton_animation_set(
        *this, "boom_" + std::to_string(rt().random().irandom_range(1, pop_animations)));
    skeleton_skin_set(*this, skin_name(skin));
    boom = 1;
    obj_pd_background::rearm_hints(obj_pd_background::hint_after_pop_frames);
    // Removes the hand whichever balloon it was pointing at.
    rt().instance_destroy(object_of<obj_pd_help>());
}

void obj_pd_ballon::animation_end() {
    // The animation name is checked as well as boom, so only the end of a burst hides the balloon.
    // It is hidden and not destroyed, which keeps its id valid for the machine.
    if (!boom || !popping(*this)) return;
    visible = false;
    image_speed = 0;
}

void obj_pd_konfeti::create() {
    snd(burst_sound);
    sprite_index = load_sprite("spr_pd_konfeti", "parade/konfiti_1.json");
    image_xscale = image_yscale = scale;
    skeleton_animation_set(*this, "action_" + std::to_string(rt().random().irandom_range(1, 3)));
}

void obj_pd_konfeti::animation_end() { rt().instance_destroy(this); }

void obj_pd_help::create() {
    for (obj_pd_help* other : rt().all<obj_pd_help>()) {
        if (other != this) {
            rt().instance_destroy(this);
            return;
        }
    }
    sprite_index = rt().renderer().sprite_find("spr_g4_hand");
    image_speed = 0;
    image_index = 0;
}

void obj_pd_help::step() {
    // Looked up by id on each step, so the hand goes away once its balloon no longer exists.
    Instance* b = rt().find(target);
    if (!b) {
        rt().instance_destroy(this);
        return;
    }
    x = b->x;
    y = b->y - above;
}

void obj_pd_help::user_event(int n) {
    if (n == start_event) alarm[press_alarm] = point_frames;
}

// Each alarm sets the next: 20 frames of pointing, 10 with the pressed picture, then the pop at
// the hand's own position, 30 frames after the start.
void obj_pd_help::alarm_event(int n) {
    switch (n) {
        case press_alarm:
            image_index = 1;
            alarm[release_alarm] = press_frames;
            break;
        case release_alarm:
            image_index = 0;
            alarm[leave_alarm] = leave_frames;
            if (auto* b = dynamic_cast<obj_pd_ballon*>(rt().find(target)); b && !b->boom) {
                b->pop(x, y);
            }
            break;
        case leave_alarm:
            rt().instance_destroy(this);
            break;
        default:
            break;
    }
}

}  // namespace wy::game
