/*
 * Keeps two counters per house in the global JSON map, under keys made from the house id: "4" for
 * stages built, "4_ext" for the replay position. Reads clamp their result and leave the map alone,
 * while the setters store what they are given and write the whole map out at once.
 */
#include "game/core/state/progress_store.h"

#include <array>
#include <cmath>

#include "engine/files/stored_number.h"
#include "game/core/state/global_state.h"
#include "game/core/state/saved_maps.h"

namespace wy::game {
namespace {

int stored_count(const std::string& key, int house) {
    auto it = global.progress.find(key);
    // The type check comes before get<double>(), which throws on a string or an object.
    if (it == global.progress.end() || !it->is_number()) return 0;
    // For house 4, with 7 stages, a stored 5.7 reads as 5 and a stored 9 as 7.
    return files::stored_int(std::floor(it->get<double>()), 0, get_level_nums(house));
}

}  // namespace

int get_level_nums(int house) {
    // Stages of houses 0 to 14; 8 to 11 have none.
    static constexpr std::array<int, 15> stages = {18, 14, 14, 12, 7, 13, 8, 13,
                                                   0,  0,  0,  0,  5, 3,  3};
    return house >= 0 && house < static_cast<int>(stages.size()) ? stages[house] : 0;
}

int get_progress(int house) { return stored_count(std::to_string(house), house); }

int get_progress_ext(int house) { return stored_count(std::to_string(house) + "_ext", house); }

void set_progress(int house, int stages) {
    global.progress[std::to_string(house)] = stages;
    global.last_played_house = house;
    global.last_played_stage = stages;
    global.progress["last_played_house"] = house;
    global.progress["last_played_stage"] = stages;
    save_progress();
}

void set_progress_ext(int house, int position) {
    global.progress[std::to_string(house) + "_ext"] = position;
    save_progress();
}

bool save_progress() { return save_saved_map(progress_file, global.progress); }

}  // namespace wy::game
