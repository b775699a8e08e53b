#pragma once
// What makes a machine speak, start its engine and take fuel.
#include <functional>
#include <string>
#include <string_view>

#include "game/content/content_tables.h"

namespace wy::game {

// Priority of engine sounds (effects and voice lines play at 10).
constexpr int engine_sound_priority = 12;

// The voice clip that says the machine's name; "g1_logger" for a name without a row.
std::string get_tran_name_snd(std::string_view transport);

// Plays a sound asset (number, loop, priority) and returns the playing sound, or -1.
using PlaySound = std::function<int(int sound, bool loop, int priority)>;

// Starts the machine's engine sound once and returns its handle; -1 without playing anything
// when the sound switch is off or the name has no row.
int engine_start_snd(std::string_view transport, bool sound_on, const PlaySound& play_sound);

// Offset from the machine's origin to its fuel-tank filler; (0, 0) for a name without a row.
TankPos get_tank_pos(std::string_view transport);

}  // namespace wy::game

namespace wy::game {

// The looped drive sound of a machine by its animation name: the heavy one (625) for twelve
// machines, the light one (624) for every other.
inline constexpr int drive_sound_heavy = 625;
inline constexpr int drive_sound_light = 624;
int get_parade_tran_snd(std::string_view animation);

}  // namespace wy::game
