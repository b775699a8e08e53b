#include "game/content/build_voices.h"

#include <vector>

#include "game/content/content_tables.h"

namespace wy::game {
namespace {

std::optional<std::string> line_of(const std::vector<HouseLine>& lines, int house) {
    for (const HouseLine& l : lines) {
        if (l.house == house) return l.line;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> get_build_voice(int house, int stage) {
    const ContentTables& t = content_tables();
    if (std::optional<std::string> line = line_of(t.narration_all_stages, house)) return line;
    for (const Narration& n : t.narration) {
        if (n.house != house) continue;
        if (stage < 0 || stage >= static_cast<int>(n.words.size())) return std::nullopt;
        return n.prefix + std::to_string(stage + 1) + "_" + n.words[stage];
    }
    return std::nullopt;
}

int get_build_sound(int house, int stage, std::string_view animation) {
    const BuildSoundTable* table = content_tables().build_sound_table(house);
    if (!table) return no_sound;
    const BuildSounds* sounds = nullptr;
    if (table->all_stages) {
        sounds = &*table->all_stages;
    } else if (stage >= 0 && stage < static_cast<int>(table->stages.size())) {
        sounds = &table->stages[stage];
    }
    if (!sounds) return general_sound;
    const auto it = sounds->find(animation);
    return it == sounds->end() ? general_sound : it->second;
}

std::optional<int> end_building_insp(int house, int callback_object, int callback_event,
                                     const PlayVoice& play_voice) {
    const std::optional<std::string> line = line_of(content_tables().house_finished, house);
    if (!line) return std::nullopt;
    return play_voice(*line, callback_object, callback_event);
}

std::optional<std::string> get_prev_voice(int house) {
    return line_of(content_tables().house_name, house);
}

}  // namespace wy::game
