/*
 * Plays the layers of a building scene and keeps the staged ones in step. A staged layer waits on
 * its first action, plays it when the voice ends, then loops the idle of the same number. A tap on
 * the control layer is remembered until that loop finishes, and then g4_advance_scene() moves all
 * staged layers on together. When the control layer ends its last action it reports to the
 * controller, which completes the scene. The build sound belongs to the control layer and changes
 * with its animation.
 */
#include "game/workshop/g4_building/entity.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio_api.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/game.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"
#include "game/workshop/g4_building/control.h"
#include "game/workshop/mini_game_control.h"

namespace wy::game {
namespace {

constexpr int custom_metric_event = 1;  // of the analytics object

std::string step_text(int n) { return std::to_string(n); }

}  // namespace

void g4_advance_scene() {
    for (obj_g4_entity* layer : rt().all<obj_g4_entity>()) {
        if (layer->staged) layer->advance();
    }
}

// The bounds test lets callers ask for stage + 1 beyond the last possible step and get false
// instead of reading past the array.
bool obj_g4_entity::has_action(int n) const {
    return n >= 0 && n <= max_layer_step && steps.actions[static_cast<std::size_t>(n)];
}

bool obj_g4_entity::has_idle(int n) const {
    return n >= 0 && n <= max_layer_step && steps.idles[static_cast<std::size_t>(n)];
}

// With the prefix "roof_", "roof_idle_2" gives "idle_2". An animation without the prefix gives an
// empty name, which matches neither the action nor the idle branches.
std::string obj_g4_entity::step_name() {
    std::string name = skeleton_animation_get(*this);
    return name.starts_with(prefix) ? name.substr(prefix.size()) : std::string();
}

// Speed is left as it was: a layer that was playing goes on playing the new animation, and one
// that must wait needs image_speed set to 0 afterwards.
void obj_g4_entity::switch_to(const std::string& name) {
    sprite_index = start_sprite;
    skeleton_animation_set(*this, name);
    image_index = 0;
}

void obj_g4_entity::hold_last_frame() {
    image_speed = 0;
    // An animation of 40 frames stops on 39; the max() keeps the index at 0 when there are no
    // frames.
    image_index = std::max(0, skeleton_animation_get_frames(*this) - 1);
}

void obj_g4_entity::set_up_staged() {
    stage = 1;
    steps = layer_steps(skeleton_animation_list(*this), prefix);
    for (int n = 0; n <= max_layer_step; ++n) {
        if (has_action(n)) dlog("act: " + step_text(n));
    }
    // The first action need not be number 1. A layer whose first is 3 shows that action's opening
    // frame while its stage still counts from 1, and starts moving when the scene reaches step 3.
    int first = -1;
    for (int n = 1; first < 0 && n <= max_layer_step; ++n) {
        if (has_action(n)) first = n;
    }
    if (first > 0) switch_to(prefix + "action_" + step_text(first));
    image_speed = 0;
}

void obj_g4_entity::user_event(int n) {
    if (n == tap_event) tap();
    if (n == start_action_event) start_action();
}

void obj_g4_entity::start_action() {
    if (!staged) return;
    if (has_action(stage)) {
        image_speed = 1;
        if (control) play_build_sound(false);
        return;
    }
    if (control) go_on();
}

// Steps the whole scene until this layer has something to play. At stage 1 with only action 3
// ahead, the first pass just counts to 2 and the second starts action 3, which sets image_speed
// and ends the loop. Since advance() raises stage on each pass, the loop cannot run forever.
void obj_g4_entity::go_on() {
    while (image_speed == 0 && stage < steps.max_action) g4_advance_scene();
    if (image_speed != 0) return;
    if (obj_g4_control* c = g4_control()) c->trigger_done();
}

void obj_g4_entity::tap() {
    if (!control) return;
    rt().instance_destroy(object_of<obj_g4_hand>());
    if (obj_g4_control* c = g4_control()) c->alarm[obj_g4_control::hint_alarm] = -1;
    // A tap during an action clears the hint but is not remembered; it counts only while the layer
    // rests.
    if (!step_name().starts_with("idle_")) return;
    if (global.first_tutor && !do_click && stage == 2)
        send_event("first_step_1session", "tutorial", "building", "tap");
    do_click = true;
}

void obj_g4_entity::play_build_sound(bool looped) {
    // The sound is looked up by the current animation's name, so switch_to() has to come before
    // this call.
    int sound = g4_build_sound(skeleton_animation_get(*this));
    act_snd = sound < 0 ? -1 : snd(sound, looped, build_priority);
    if (act_snd >= 0) audio_sound_gain(act_snd, build_gain, 0);
}

void obj_g4_entity::stop_build_sound() {
    if (act_snd >= 0) audio_stop_sound(act_snd);
    act_snd = -1;
}

void obj_g4_entity::animation_end() {
    if (!staged) {
        if (!loop) hold_last_frame();
        if (trig) {
            if (obj_g4_control* c = g4_control()) c->trigger_done();
        }
    } else {
        const std::string name = step_name();
        if (name.starts_with("actio")) {
            // Only the control layer ends the scene here. Another layer that finishes its last
            // action goes on to its idle or holds its last frame.
            if (stage >= steps.max_action && control) {
                hold_last_frame();
                if (obj_g4_control* c = g4_control()) c->trigger_done();
                return;
            }
            action_ended();
        } else if (name.starts_with("idle_")) {
            rest_ended();
        }
    }
    if (act_snd >= 0) audio_sound_gain(act_snd, build_gain, 0);
}

void obj_g4_entity::action_ended() {
    if (!has_idle(stage)) {
        // No resting loop for this step: the layer stays as built. A control layer without
        // one would freeze the scene, so it goes on as if tapped.
        hold_last_frame();
        if (control) go_on();
        return;
    }
    switch_to(prefix + "idle_" + step_text(stage));
    if (!control) return;
    if (obj_g4_control* c = g4_control()) c->arm_rest_hint();
    snd(hint_chime);
    // act_snd holds a single sound, so the action's sound has to stop before the idle's loop takes
    // over the id.
    stop_build_sound();
    play_build_sound(true);
}

void obj_g4_entity::rest_ended() {
    if (!do_click) return;
    do_click = false;
    g4_advance_scene();
}

void obj_g4_entity::advance() {
    // Stage is counted even when there is nothing to play, so layers with gaps in their numbering
    // stay level with the others.
    if (!has_action(stage + 1)) {
        ++stage;
        return;
    }
    if (control) {
        // The report needs the step being left, so it comes before stage is raised.
        report_step(stage);
        if (obj_g4_control* c = g4_control()) c->first_help = false;
    }
    image_speed = 1;
    ++stage;
    switch_to(prefix + "action_" + step_text(stage));
    stop_build_sound();
    if (control) play_build_sound(false);
}

void obj_g4_entity::report_step(int from) {
    if (global.first_tutor) {
        if (from == 1)
            send_event("first_step_1session", "tutorial", "building", "tap",
                       help_click ? "game" : "player");
        return;
    }
    const std::string step = "building_tap_" + step_text(from);
    // With max_action 4, leaving step 3 is the last report, because step 4 ends without a tap.
    const bool last = from + 1 >= steps.max_action;
    Game::current().hooks().report_progress(step, last);
    if (last && global.cur_stage + 1 == get_level_nums(global.cur_house)) {
        for (Instance* a : instances_named("obj_analytics"))
            rt().event_user(a, custom_metric_event);
    }
}

void obj_g4_entity::room_end() {
    if (!room_kept_for_pause()) stop_build_sound();
}

void obj_g4_entity::draw() {
    if (!rt().renderer().sprite_exists(sprite_index)) {
        sprite_error();
        return;
    }
    draw_self();
}

}  // namespace wy::game
