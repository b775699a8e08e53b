#pragma once
// Small pieces the wash room's objects share: straight flights, looping sounds by handle, and
// the room's analytics reports.
#include <string>

#include "engine/runtime/instance.h"

namespace wy::game {

// Sound numbers of the wash room.
inline constexpr int snd_pick_up = 5;
inline constexpr int snd_soap_spray = 10, snd_soap_spray_over = 11;
inline constexpr int snd_brush_roll = 12, snd_brush_roll_over = 13;
inline constexpr int snd_water_spray = 14, snd_water_spray_over = 15;

// A flight in a straight line at a fixed speed; on arrival the instance stands on the target.
struct StraightFlight {
    double tx = 0, ty = 0, speed = 0;
    bool active = false;

    void start(double to_x, double to_y, double px_per_frame);
    void stop() { active = false; }
    // Moves the instance one frame; true on the frame it arrives.
    bool advance(Instance& inst);
};

// Starts a looping sound; -1 while the sound switch is off.
int start_loop(int sound, double gain);
// A gain change on a handle; nothing on -1.
void loop_gain(int handle, double gain, double ms);
// Stops the sound and forgets the handle.
void stop_loop(int& handle);

// The room's analytics report ("level_N", "washing", step) under the house's session name.
void wash_report(const std::string& step);
// A progress step through the services' progress report.
void wash_progress(const std::string& step, bool finishing = false);
// The first-tutorial step events ("tutorial", "washing", what[, where]).
void wash_tutorial_step(const std::string& what, bool in_game = false);

bool first_tutorial();
bool stage_index_zero();

}  // namespace wy::game
