#include "game/core/progress.h"
#include "game/content/stages.h"

#include <algorithm>

#include "game/core/house_lists.h"
#include "game/core/room_change.h"
#include "game/core/start_stage.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/state/settings_file.h"

namespace wy::game {
namespace {

// Order positions that have a house (buildings_cnt, as far as the list reaches).
int order_count() {
    return std::min<int>(global.buildings_cnt,
                         static_cast<int>(global.buildings_order_list.size()));
}

int house_at(int position) {
    return global.buildings_order_list[static_cast<std::size_t>(position)];
}

bool unfinished(int house) { return get_progress(house) < get_level_nums(house); }

// The first order position from `from` on whose house passes the test; -1 when none.
template <class Test>
int first_position(int from, Test test) {
    for (int p = from; p < order_count(); ++p) {
        if (test(house_at(p))) return p;
    }
    return -1;
}

}  // namespace

int get_next_house_with_least_progress() {
    int lowest = global.is_tutorial_on ? 1 : 0;
    int count = order_count();
    lowest = std::min(lowest, std::max(count - 1, 0));
    auto offerable = [](int p) { return included_at(p) && get_level_nums(house_at(p)) > 0; };

    for (int p = lowest; p < count; ++p) {
        if (offerable(p) && get_progress(house_at(p)) == 0) return p;
    }
    for (int p = lowest; p < count; ++p) {
        if (offerable(p) && unfinished(house_at(p))) return p;
    }
    // The walk starts after the current house's position, or at position 0 when the current
    // house is not on the map; past the last position it wraps to the lowest one.
    int current = house_position(global.cur_house);
    int p = current < 0 ? 0 : current + 1;
    for (int visited = 0; visited <= count; ++visited, ++p) {
        if (p >= count) p = lowest;
        if (offerable(p)) return p;
    }
    return lowest;
}

int clamp_house(int house, int lowest_id, int last_position) {
    int last = std::min(last_position, order_count() - 1);
    int highest = lowest_id;
    bool placed = false;
    for (int p = 0; p <= last; ++p) {
        highest = std::max(highest, house_at(p));
        placed = placed || house_at(p) == house;
    }
    if (placed && included_at(house)) return house;
    int clamped = std::clamp(house, lowest_id, highest);
    return included_at(clamped) ? clamped : 0;
}

int next_house_after_last_stage() {
    int p = first_position(0, [](int h) { return get_progress(h) == 0; });
    if (p < 0) p = first_position(0, unfinished);
    if (p >= 0) return house_at(p);
    int next = global.cur_house + 1;
    return next < global.buildings_cnt ? next : 0;
}

void end_level(bool change_room) {
    settings_write_real("game", "last_house", global.cur_house);
    if (global.cur_house == tutorial_house) {
        if (change_room) room_goto_f(rm_parade);
        return;
    }
    if (global.cur_stage + 1 >= get_level_nums(global.cur_house)) {
        global.showNext = next_house_after_last_stage() + 1;
        if (change_room) room_goto_f(rm_parade);
        return;
    }
    if (change_room) {
        start_stage(global.cur_house, global.cur_stage + 1);
    } else {
        ++global.cur_stage;
    }
}

}  // namespace wy::game
