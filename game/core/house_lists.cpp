/*
 * Rebuilds the map order from a fixed table of twelve slots. The four lists are filled in step,
 * then event slots and the tutorial slot are cut from all of them at once, so that one position
 * keeps meaning the same slot. An A/B group may then replace the order list alone, and the count
 * is taken last.
 */
#include "game/core/house_lists.h"

#include <array>
#include <vector>

#include "game/core/state/global_state.h"
#include "game/core/util/analytics.h"
#include "game/core/util/arrays.h"

namespace wy::game {
namespace {

// One place on the map: the house standing there, its include flag per platform, and its position.
struct Slot {
    int house;
    int include_android;
    int include_ios;
    double x, y;
};

constexpr std::array<Slot, 12> slots = {{
    {13, 1, 1, 176, 244},
    {12, 1, 1, 200, 465},  // event slot
    {0, 1, 1, 498, 452},
    {1, 1, 1, 590, 230},
    {12, 0, 1, 849, 231},  // event slot
    {2, 1, 1, 863, 366},
    {4, 1, 1, 1132, 460},
    {3, 1, 1, 1207, 230},
    {6, 1, 1, 1479, 457},
    {5, 1, 1, 1585, 233},
    {7, 1, 1, 1953, 221},
    {8, 0, 0, 1923, 461},
}};
// Indexes into the full table, valid only until something before them is removed.
constexpr std::array<int, 2> event_slots = {1, 4};
constexpr int tutorial_slot = 0;

// Order lists of the main-menu A/B groups 1 to 4.
const std::vector<int>& ab_group_order(int group) {
    static const std::array<std::vector<int>, 4> orders = {{
        {0, 1, 2, 4, 3, 6, 5, 7},
        {4, 2, 1, 3, 6, 5, 7, 0},
        {2, 6, 1, 3, 4, 5, 0, 7},
        {0, 1, 2, 4, 3, 6, 5, 7, 8},
    }};
    // The group must be 1 to 4; the caller checks this.
    return orders[static_cast<std::size_t>(group - 1)];
}

// Erases one position from the four parallel lists; a list too short for it is left alone.
void remove_position(std::size_t position) {
    auto erase = [position](auto& list) {
        if (position < list.size()) list.erase(list.begin() + static_cast<long>(position));
    };
    erase(global.buildings_order_list);
    erase(global.include_build);
    erase(global.pos_x_list);
    erase(global.pos_y_list);
}

}  // namespace

void houses_lists_creation_func() {
    // The two flag columns differ only at slot 4, which is included in the iOS column alone.
    bool ios_column = global.ios || global.apk_os_version != 0;
    global.buildings_order_list.clear();
    global.include_build.clear();
    global.pos_x_list.clear();
    global.pos_y_list.clear();
    for (const Slot& s : slots) {
        global.buildings_order_list.push_back(s.house);
        global.include_build.push_back(ios_column ? s.include_ios : s.include_android);
        global.pos_x_list.push_back(s.x);
        global.pos_y_list.push_back(s.y);
    }

    // With events off, at most one event slot survives, the one events_numb names: 1 keeps slot 1,
    // sets events_name to 12 and drops slot 4, while -1 drops both.
    if (!global.events_enable) {
        int kept = -1;
        if (global.events_numb != -1) {
            kept = global.events_numb;
            global.events_name = kept >= 0 && kept < static_cast<int>(slots.size())
                                     ? slots[static_cast<std::size_t>(kept)].house
                                     : -1;
        } else {
            global.events_name = -1;
        }
        // Goes from the back, because erasing slot 1 first would move slot 4 to position 3.
        for (auto it = event_slots.rbegin(); it != event_slots.rend(); ++it) {
            if (*it != kept) remove_position(static_cast<std::size_t>(*it));
        }
    }

    // Comes after the event slots, since erasing position 0 shifts all later ones down.
    if (!global.is_tutorial_on) {
        remove_position(tutorial_slot);
        if (global.is_tutorial_skippable && global.first_tutor) {
            send_event("first_step_1session", "tutorial", "skip_tutorial");
        }
    }

    if (global.ab_test_menu == 1 || global.ab_test_menu_group == 4) {
        global.events_numb = -1;
        global.events_name = -1;
        int group = global.ab_test_menu_group;
        // Only the houses are reordered; flags and coordinates stay with their positions. With
        // both event slots and the tutorial slot gone, group 2 puts house 4 at position 0, at
        // (498, 452).
        if (group >= 1 && group <= 4) global.buildings_order_list = ab_group_order(group);
    }

    global.buildings_cnt = static_cast<int>(global.buildings_order_list.size());
}

int house_position(int house) { return array_find(global.buildings_order_list, house); }

int included_at(int position) {
    if (position < 0 || position >= static_cast<int>(global.include_build.size())) return 0;
    return global.include_build[static_cast<std::size_t>(position)];
}

}  // namespace wy::game
