/*
 * Moves instances in straight lines, keeps handles for looping sounds, and forwards analytics and
 * progress events. A flight's owner starts it once, then advances it every frame until it reports
 * arrival.
 */
#include "game/workshop/g2_wash/wash_support.h"

#include <cmath>

#include "engine/audio/audio_api.h"
#include "game/core/game.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/state/global_state.h"
#include "game/core/util/analytics.h"
#include "game/core/util/names.h"

namespace wy::game {

void StraightFlight::start(double to_x, double to_y, double px_per_frame) {
    tx = to_x;
    ty = to_y;
    speed = px_per_frame;
    active = true;
}

bool StraightFlight::advance(Instance& inst) {
    if (!active) return false;
    double dx = tx - inst.x, dy = ty - inst.y;
    double d = std::hypot(dx, dy);
    // Landing exactly on the target once it is within one step prevents overshoot, and keeps a
    // zero distance out of the division below. At speed 7, a remaining 5 pixels is covered in this
    // frame.
    if (d <= speed) {
        inst.x = tx;
        inst.y = ty;
        active = false;
        return true;
    }
    inst.x += dx / d * speed;
    inst.y += dy / d * speed;
    return false;
}

int start_loop(int sound, double gain) {
    int h = snd(sound, true);
    loop_gain(h, gain, 0);
    return h;
}

void loop_gain(int handle, double gain, double ms) {
    if (handle >= 0) audio_sound_gain(handle, gain, ms);
}

// The handle is taken by reference and reset to -1, so a second stop or a later gain change on it
// does nothing.
void stop_loop(int& handle) {
    if (handle >= 0) audio_stop_sound(handle);
    handle = -1;
}

// cur_stage counts from zero, so stage 0 is reported as "level_1".
void wash_report(const std::string& step) {
    send_event(get_name_house(global.cur_house).value_or("") + "_1session",
               "level_" + std::to_string(global.cur_stage + 1), "washing", step);
}

void wash_progress(const std::string& step, bool finishing) {
    Game::current().hooks().report_progress(step, finishing);
}

void wash_tutorial_step(const std::string& what, bool in_game) {
    if (in_game) {
        send_event("first_step_1session", "tutorial", "washing", what, "game");
    } else {
        send_event("first_step_1session", "tutorial", "washing", what);
    }
}

bool first_tutorial() { return global.first_tutor != 0; }

bool stage_index_zero() { return global.cur_stage == 0; }

}  // namespace wy::game
