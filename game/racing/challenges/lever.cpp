/*
 * Builds the lever challenge: a prop at the stop and a lever whose animation frame is its
 * position. Each step the lever follows the finger or the hint hand, springs back or finishes by
 * itself, and near its last frame it raises lever_on_event. That starts the newest prop of the
 * current challenge, and the end of the prop's action completes the challenge or, for the flower
 * gun, wins the race. Props and lever both read the challenge name from the control object, so it
 * must stay unchanged from building to pull.
 */
#include "game/racing/challenges/lever.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_api.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/util/dlog.h"
#include "game/racing/challenge_family.h"
#include "game/racing/challenges/race_outcome.h"
#include "game/racing/hint/obj_g6_hand.h"
#include "game/racing/obj_g6_control.h"
#include "game/racing/obj_g6_machine.h"

namespace wy::game {
namespace {

constexpr double prop_y = 280;

obj_g6_control* control() { return rt().first<obj_g6_control>(); }

std::string current_challenge() {
    obj_g6_control* c = control();
    return c ? c->challenge_name : std::string();
}

// The latest of its kind: a challenge met twice in one race acts on its own prop.
template <class T>
T* newest() {
    // Counts on the list being in creation order, oldest first.
    std::vector<T*> all = rt().all<T>();
    return all.empty() ? nullptr : all.back();
}

void play_named(const char* sound) { snd(audio_get_index(sound)); }

// Where one challenge puts its prop and lever: offsets from the stop, depths from the vehicle.
struct LeverPlace {
    double prop_dx, prop_depth, lever_dx, lever_y, lever_depth;
};

// Only logs and bridge are placed differently at the first stop. With the stop at 2000 and the
// vehicle at depth 50, a first bridge gets x 1480 and depth 55, its lever x 1700, y 430 and depth
// 30.
LeverPlace place_of(const std::string& c, bool first) {
    if (c == "lever_logs")
        return first ? LeverPlace{-220, -5, -300, 450, -10} : LeverPlace{-220, -5, -350, 450, -20};
    if (c == "lever_bridge")
        return first ? LeverPlace{-520, 5, -300, 430, -20} : LeverPlace{-520, 5, -350, 450, -5};
    if (c == "lever_garland_with_bulbs") return {-390, 5, -200, 450, -20};
    if (c == "lever_flower" || c == "lever_confetti") return {-530, -5, -300, 450, -5};
    return {-472, 5, -300, 450, -5};  // lamp and ghost
}

// Must agree with the branches in lever_on(), which look for the prop by the class chosen here.
// Garland and ghost share obj_g6_lamps with the lamp.
ObjectIndex prop_of(const std::string& c) {
    if (c == "lever_logs") return object_of<obj_g6_logs>();
    if (c == "lever_bridge") return object_of<obj_g6_bridge>();
    if (c == "lever_flower" || c == "lever_confetti") return object_of<obj_g6_flower_gun>();
    return object_of<obj_g6_lamps>();
}

void build_lever(obj_g6_control& c, const std::string& challenge, bool first) {
    obj_g6_machine* m = rt().first<obj_g6_machine>();
    double v = m ? m->depth : c.depth - 15;
    // The pictures are loaded for the first challenge only, and the list is emptied before so it
    // holds exactly six.
    if (challenge == "lever_ghost" && first) {
        c.halloween_ghosts.clear();
        for (int k = 1; k <= 6; ++k) {
            std::string n = std::to_string(k);
            c.halloween_ghosts.push_back(
                load_sprite("spr_halloween_racing_ghost_" + n,
                            "g6_racing/season/halloween/lever_ghost/ghost_" + n + ".png"));
        }
    }
    if (challenge == "lever_garland_with_bulbs" && first) {
        c.spr_garland_off =
            load_sprite("spr_india_racing_garland_off",
                        "g6_racing/season/india/lever_garland_with_bulbs/garland_off.png");
        c.spr_garland_on =
            load_sprite("spr_india_racing_garland_on",
                        "g6_racing/season/india/lever_garland_with_bulbs/garland_on.png");
    }
    LeverPlace p = place_of(challenge, first);
    double cp = c.challenge_point;
    rt().instance_create_object(prop_of(challenge), cp + p.prop_dx, prop_y, v + p.prop_depth);
    rt().instance_create<obj_g6_lever_a>(cp + p.lever_dx, p.lever_y, v + p.lever_depth);
}

}  // namespace

// --- Lever ---

void obj_g6_lever_a::create() {
    mtObj::create();
    sprite_index = load_sprite("anim_lever_arm", "g6_racing/lever/lever_arm.json");
    skeleton_animation_set(*this, "action");
    // Stops the animation from running by itself; step() sets the frame as the pull goes on.
    image_speed = 0;
    image_index = 0;
}

// True only while the hand exists in the tutorial's first challenge; step() then takes the hand's
// height in place of the finger's.
bool obj_g6_lever_a::tutorial_pull() const {
    obj_g6_control* c = control();
    return global.racing_lever_tutorial == 1 && c && c->is_first_challenge &&
           rt().first<obj_g6_hand>() != nullptr;
}

void obj_g6_lever_a::step() {
    if (is_lever_on) {
        // Once on, the lever only fades, in about 40 steps from full opacity, and no longer reacts
        // to input.
        if (image_alpha > 0) image_alpha = std::max(0.0, image_alpha - 0.025);
        return;
    }
    m_y = rt().input().finger(0).y;
    // Tested before any movement, so it judges the frame the previous step left. Being within one
    // move of the end counts as pulled.
    if (std::abs(image_index - frames) <= move_step) {
        user_event(lever_on_event);
        return;
    }
    if (image_index > frames * 3 / 4) {
        // Past three quarters the lever finishes by itself.
        mt_enable = false;
        md = 0;
    }
    // Comes after the release above so that the hand keeps hold of the lever even past three
    // quarters.
    if (tutorial_pull()) {
        m_y = rt().first<obj_g6_hand>()->y;
        md = 1;
    }
    if (md) {
        // Maps height to a share of the travel: a finger at y - reach gives 0, at y 0.5 and at y +
        // reach 1. Beyond that the share is clamped.
        double share = std::clamp((m_y - y + reach) / (2 * reach), 0.0, 1.0);
        image_index = std::clamp(frames * share, 0.01, frames - 0.01);
    } else if (image_index > frames / 2) {
        image_index += move_step;
    } else if (image_index - move_step > 0) {
        image_index -= move_step;
    }
}

void obj_g6_lever_a::on_press() {
    dlog("$LEVER_LEFT_PRESSED$");
    if (md || is_lever_on) return;
    md = 1;
    hide_race_hints(hint_delay);
}

// Listens to releases anywhere, since the finger may have left the lever while pulling.
void obj_g6_lever_a::on_release_global() { md = 0; }

void obj_g6_lever_a::user_event(int n) {
    if (n == lever_on_event) lever_on();
}

void obj_g6_lever_a::lever_on() {
    dlog("$LEVER_ON$");
    global.challenge_index += 1;
    if (global.racing_lever_tutorial == 1) {
        global.racing_lever_tutorial = 0;
        save_racing_tutorials();
    }
    mt_enable = false;
    md = 0;
    // Sends step() into its fading branch, so the event is not raised again and challenge_index
    // counts this lever once.
    is_lever_on = 1;
    remove_race_hints();
    const std::string c = current_challenge();
    if (c == "lever_bridge") {
        if (auto* b = newest<obj_g6_bridge>()) b->open();
    } else if (c == "lever_lamp" || c == "lever_garland_with_bulbs" || c == "lever_ghost") {
        if (auto* l = newest<obj_g6_lamps>()) l->act("action_0");
        // The sound is named after the challenge itself; the lamp plays none here.
        if (c != "lever_lamp") play_named(c.c_str());
    } else if (c == "lever_logs") {
        if (auto* l = newest<obj_g6_logs>()) l->act("action");
    } else if (c == "lever_flower" || c == "lever_confetti") {
        if (auto* g = newest<obj_g6_flower_gun>()) g->fire();
        play_named("lever_flower");
    } else {
        // A name without a branch has no prop action to wait for, so the race is won at once.
        win_race();
    }
}

// --- Props ---

void obj_g6_logs::create() {
    show("anim_g6_logs", "g6_racing/lever/logs/lever_logs.json", "idle_0");
}

void obj_g6_logs::action_ended(const std::string&) {
    pose("idle_1");
    complete_challenge();
}

void obj_g6_lamps::create() {
    const std::string c = current_challenge();
    if (c == "lever_garland_with_bulbs") {
        show("anim_india_racing_garland",
             "g6_racing/season/india/lever_garland_with_bulbs/lever_garland_with_bulbs.json",
             "idle_0");
    } else if (c == "lever_ghost") {
        show("anim_halloween_ghost", "g6_racing/season/halloween/lever_ghost/lever_ghost.json",
             "idle_0");
    } else {
        show("anim_g6_lamps", "g6_racing/lever/lamp/lever_lamp.json", "idle_0");
    }
}

void obj_g6_lamps::action_ended(const std::string&) {
    pose("idle_1");
    obj_g6_control* c = control();
    // Applies to lamp, garland and ghost alike, as all three end here, but only at the first
    // challenge.
    if (c && c->is_first_challenge) c->is_draw_india_racing_asm_thing = 1;
    complete_challenge();
}

void obj_g6_bridge_front::create() {
    dlog("$BRIDGE_FRONT_CREATED$");
    show("anim_bridge_front", "g6_racing/lever/bridge/lever_bridge2.json", "idle_0");
}

void obj_g6_bridge::create() {
    show("anim_bridge_back", "g6_racing/lever/bridge/lever_bridge.json", "idle_0");
    // The front half stands in front of the vehicle.
    if (Instance* f = rt().instance_create<obj_g6_bridge_front>(x, y, depth - 10)) front = f->id;
}

void obj_g6_bridge::open() {
    // Only the back half uses act(), and its end completes the challenge; the front is merely
    // posed alongside.
    act("action");
    if (auto* f = dynamic_cast<obj_g6_bridge_front*>(rt().find(front))) f->pose("action");
}

void obj_g6_bridge::action_ended(const std::string&) {
    pose("idle_1");
    if (auto* f = dynamic_cast<obj_g6_bridge_front*>(rt().find(front))) f->pose("idle_1");
    complete_challenge();
}

void obj_g6_flower_gun::create() {
    image_xscale = -1;
    bool confetti = current_challenge() == "lever_confetti";
    // Confetti starts in idle_2 without a draw; a flower starts in idle_0 or idle_2 with equal
    // chance.
    std::string start = confetti || rt().random().irandom(1) == 1 ? "idle_2" : "idle_0";
    show("spr_flower_gun", "g6_racing/season/india/lever_flower/lever_flower.json", start);
}

void obj_g6_flower_gun::fire() {
    // The start pose decides the whole chain: idle_0 plays action_0 and rests in idle_1, while
    // idle_2 plays action_1 and rests in idle_3.
    bool from_first =
        skeleton_animation_get(*this) == "idle_0" && current_challenge() != "lever_confetti";
    act(from_first ? "action_0" : "action_1");
}

void obj_g6_flower_gun::action_ended(const std::string& action) {
    pose(action == "action_0" ? "idle_1" : "idle_3");
    // Unlike the other props, this one ends the race instead of completing a single challenge.
    win_race();
}

void plug_lever_family() { plug_challenge_family(Family::lever, build_lever); }

}  // namespace wy::game
