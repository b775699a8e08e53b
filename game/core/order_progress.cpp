/*
 * Walks the map order held in the global lists, to count houses or to turn a house into a
 * position; it changes nothing.
 */
#include "game/core/order_progress.h"

#include <algorithm>

#include "game/core/house_lists.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"

namespace wy::game {
namespace {

int order_count() {
    // The smaller of the two, so house_at stays inside the list even if they differ.
    return std::min<int>(global.buildings_cnt,
                         static_cast<int>(global.buildings_order_list.size()));
}

int house_at(int position) {
    return global.buildings_order_list[static_cast<std::size_t>(position)];
}

}  // namespace

int get_proggress_houses() {
    int count = 0;
    for (int p = 0; p < order_count(); ++p) {
        int house = house_at(p);
        // Exact match: with 5 levels, only progress 4 counts.
        if (get_progress(house) == get_level_nums(house) - 1) ++count;
    }
    return count;
}

int clamp_house_new(int house, int lowest_id, int last_position) {
    int last = std::min(last_position, order_count() - 1);
    // Starting at lowest_id keeps the clamp's bounds in order, even when the loop never runs.
    int highest = lowest_id;
    for (int p = 0; p <= last; ++p) {
        highest = std::max(highest, house_at(p));
        if (house_at(p) == house && included_at(p)) return p;
    }
    // With order 0, 1, 2, 4, lowest_id 0 and last_position 2, house 7 becomes 2 and gives position
    // 2.
    int clamped = std::clamp(house, lowest_id, highest);
    int p = house_position(clamped);
    return p >= 0 && included_at(p) ? p : 0;
}

}  // namespace wy::game
