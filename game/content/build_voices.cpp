/*
 * Answers which voice line or sound goes with a building stage by searching the shared content
 * tables. Build sounds take two steps: get_build_sound finds the house's function in a fixed list,
 * and that function calls house_build_sound with its own house number to read the row. The voice
 * functions search lists of house and line pairs, and end_building_insp also starts the line
 * through the player it is given. The tables load at the first call, so a fault in the data is
 * thrown from there.
 */
#include "game/content/build_voices.h"

#include <vector>

#include "game/content/content_tables.h"

namespace wy::game {
namespace {

// Takes the first row of the house; a second row for the same house would never be answered.
std::optional<std::string> line_of(const std::vector<HouseLine>& lines, int house) {
    for (const HouseLine& l : lines) {
        if (l.house == house) return l.line;
    }
    return std::nullopt;
}

// The build sound of a house's table, general_sound for a stage or key without a row.
int house_build_sound(int house, int stage, std::string_view animation) {
    const BuildSoundTable* table = content_tables().build_sound_table(house);
    const BuildSounds* sounds = nullptr;
    // A table that ignores the stage is taken before any range check, so it is used even for a
    // negative stage. Per-stage tables need an index inside their list.
    if (table && table->all_stages) {
        sounds = &*table->all_stages;
    } else if (table && stage >= 0 && stage < static_cast<int>(table->stages.size())) {
        sounds = &table->stages[stage];
    }
    if (!sounds) return general_sound;
    const auto it = sounds->find(animation);
    return it == sounds->end() ? general_sound : it->second;
}

using BuildSoundTableFn = int (*)(int stage, std::string_view animation);

struct HouseBuildSounds {
    int house;
    BuildSoundTableFn table;
};

// The house numbers have a gap, so the list is searched rather than indexed: house 8 matches no
// entry and gets no_sound. A listed house whose data table is absent still gets general_sound.
constexpr HouseBuildSounds build_sound_tables[] = {
    {0, __red_house_build_sound},  {1, __pool_arbor_build_sound},   {2, __green_house_build_sound},
    {3, __water_mill_build_sound}, {4, __small_bridge_build_sound}, {5, __forge_build_sound},
    {6, __fountain_build_sound},   {7, __hospital_build_sound},     {12, __new_year_build_sound},
    {13, __tutorial_build_sound},  {14, __earth_day_build_sound},
};

}  // namespace

int __red_house_build_sound(int stage, std::string_view animation) {
    return house_build_sound(0, stage, animation);
}
int __pool_arbor_build_sound(int stage, std::string_view animation) {
    return house_build_sound(1, stage, animation);
}
int __green_house_build_sound(int stage, std::string_view animation) {
    return house_build_sound(2, stage, animation);
}
int __water_mill_build_sound(int stage, std::string_view animation) {
    return house_build_sound(3, stage, animation);
}
int __small_bridge_build_sound(int stage, std::string_view animation) {
    return house_build_sound(4, stage, animation);
}
int __forge_build_sound(int stage, std::string_view animation) {
    return house_build_sound(5, stage, animation);
}
int __fountain_build_sound(int stage, std::string_view animation) {
    return house_build_sound(6, stage, animation);
}
int __hospital_build_sound(int stage, std::string_view animation) {
    return house_build_sound(7, stage, animation);
}
int __new_year_build_sound(int stage, std::string_view animation) {
    return house_build_sound(12, stage, animation);
}
int __tutorial_build_sound(int stage, std::string_view animation) {
    return house_build_sound(13, stage, animation);
}
int __earth_day_build_sound(int stage, std::string_view animation) {
    return house_build_sound(14, stage, animation);
}

std::optional<std::string> get_build_voice(int house, int stage) {
    const ContentTables& t = content_tables();
    // A line for all stages wins over per-stage words and skips the stage check.
    if (std::optional<std::string> line = line_of(t.narration_all_stages, house)) return line;
    for (const Narration& n : t.narration) {
        if (n.house != house) continue;
        if (stage < 0 || stage >= static_cast<int>(n.words.size())) return std::nullopt;
        // Stages count from 0 but the lines from 1: prefix "h" and first word "logger" give
        // "h1_logger" for stage 0.
        return n.prefix + std::to_string(stage + 1) + "_" + n.words[stage];
    }
    return std::nullopt;
}

int get_build_sound(int house, int stage, std::string_view animation) {
    for (const HouseBuildSounds& h : build_sound_tables) {
        if (h.house == house) return h.table(stage, animation);
    }
    return no_sound;
}

std::optional<int> end_building_insp(int house, int callback_object, int callback_event,
                                     const PlayVoice& play_voice) {
    const std::optional<std::string> line = line_of(content_tables().house_finished, house);
    // The empty optional keeps this case apart from whatever number the player may return.
    if (!line) return std::nullopt;
    return play_voice(*line, callback_object, callback_event);
}

std::optional<std::string> get_prev_voice(int house) {
    return line_of(content_tables().house_name, house);
}

void macros() {}

void reference_ids() {}

}  // namespace wy::game
