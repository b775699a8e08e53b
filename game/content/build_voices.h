#pragma once
// Voice lines and sounds around the building of a house.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wy::game {

// Sound for an animation that its house's table has no row for.
constexpr int general_sound = 4;
// Answer for a house that has no build-sound table: play nothing.
constexpr int no_sound = -1;

// The narration line of a stage's building scene ("h1_logger"); the tutorial house has one
// line for every stage. Nothing for a house without lines or a stage beyond its list.
std::optional<std::string> get_build_voice(int house, int stage);

// The build sound of the control layer's animation ("action_2", "idle_1"): the house's row,
// general_sound for a stage or animation without one, no_sound for a house without a table.
// Sound 0 is a sound like any other.
int get_build_sound(int house, int stage, std::string_view animation);

// One build-sound table per house with stages, (stage, animation) -> sound, general_sound for
// a stage or animation without a row; the tutorial's ignores the stage. Only get_build_sound
// asks them.
int __red_house_build_sound(int stage, std::string_view animation);
int __pool_arbor_build_sound(int stage, std::string_view animation);
int __green_house_build_sound(int stage, std::string_view animation);
int __water_mill_build_sound(int stage, std::string_view animation);
int __small_bridge_build_sound(int stage, std::string_view animation);
int __forge_build_sound(int stage, std::string_view animation);
int __fountain_build_sound(int stage, std::string_view animation);
int __new_year_build_sound(int stage, std::string_view animation);
int __hospital_build_sound(int stage, std::string_view animation);
int __tutorial_build_sound(int stage, std::string_view animation);
int __earth_day_build_sound(int stage, std::string_view animation);

// Starts a voice line, not looped, with a callback pair (object or instance, user event) to
// perform when it ends, and returns what the voice player returns.
using PlayVoice =
    std::function<int(const std::string& line, int callback_object, int callback_event)>;

// Plays the house-finished line and returns the playing line; for a house without a line it
// plays nothing, returns nothing and so never calls back.
std::optional<int> end_building_insp(int house, int callback_object, int callback_event,
                                     const PlayVoice& play_voice);

// The line that says the house's name; nothing for a house without one.
std::optional<std::string> get_prev_voice(int house);

// Two scripts of the content tables that take nothing and do nothing.
void macros();
void reference_ids();

}  // namespace wy::game
