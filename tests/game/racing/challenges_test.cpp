// The challenge index and its tutorials, the seasonal lists' wrap, the regular bag, the stop
// table, the building rows and their decoration anchors.
#include <gtest/gtest.h>

#include <set>

#include "game/core/state/global_state.h"
#include "game/racing/building_row.h"
#include "game/racing/challenges.h"
#include "game/racing/decoration_anchors.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game::test {
namespace {

// Calls the challenge functions directly on a started game, without entering a race. Their input
// and output are the global state, so a test sets the flags, the index or the bag itself before it
// calls. The index tests then look at the index and the saved map, the layout tests at the stops,
// rows and anchors the functions return. The running game is needed for its renderer too, since
// the row checks ask it for house sprite sizes.
class Challenges : public GameTest {
protected:
    void SetUp() override {
        start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
    }
    // In these flags 1 means the tutorial is still to play and 0 that it is over. They are set in
    // memory only; nothing here writes player.map.
    void set_flags(int choose, int lever, int pick, int puzzle) {
        global.racing_choose_tutorial = choose;
        global.racing_lever_tutorial = lever;
        global.racing_pick_tutorial = pick;
        global.racing_puzzle_tutorial = puzzle;
    }
    // Reads the map from storage on each call, so it shows what was saved and not what is in
    // memory. A missing key gives "?", which can't pass for a stored number.
    std::string stored(const char* key) { return read_map("player.map").value(key, "?"); }
};

// Challenges come in pairs that start at an even index. An odd index means a pair was left half
// done: it goes back to its start and, in the first four pairs, that pair's tutorial is armed
// again, as 3 becomes 2 with the lever flag on. A choose tutorial still to play then forces index
// 0, and a lever one forces 2. In the last row 7 arms the puzzle flag, yet the open lever tutorial
// wins and the index is 2.
TEST_F(Challenges, TheIndexReArmsOddPairsAndTutorialsForceTheirPair) {
    struct Case {
        int index;
        int choose, lever, pick, puzzle;
        int want_index;
        const char* rearmed_key;  // the flag an odd index turns on again, saved as "1"
    };
    for (const Case& c : {
             Case{16, 1, 1, 1, 1, 0, nullptr},  // every start with the tutorials to play
             Case{16, 0, 1, 1, 1, 2, nullptr},
             Case{16, 0, 0, 1, 1, 16, nullptr},  // left for the wrap at the first challenge
             Case{1, 0, 0, 0, 0, 0, "racing_choose_tutorial"},
             Case{3, 0, 0, 0, 0, 2, "racing_lever_tutorial"},
             Case{5, 0, 0, 0, 0, 4, "racing_pick_tutorial"},
             Case{7, 0, 0, 0, 0, 6, "racing_puzzle_tutorial"},
             Case{9, 0, 0, 0, 0, 8, nullptr},
             Case{7, 0, 1, 0, 0, 2, "racing_puzzle_tutorial"},
         }) {
        SCOPED_TRACE(c.index);
        // Flags and index are set afresh for every row, because the call under test changes both.
        set_flags(c.choose, c.lever, c.pick, c.puzzle);
        global.challenge_index = c.index;
        prepare_challenge_index();
        EXPECT_EQ(global.challenge_index, c.want_index);
        if (c.rearmed_key) {
            EXPECT_EQ(stored(c.rearmed_key), "1");
        }
    }
}

// Halloween's list ends at 16 and Diwali's at 14. Going past the end returns to 4 and not to 0, so
// the first two pairs are left out of later passes.
TEST_F(Challenges, ASeasonalPassWrapsToThePickUpPairAndCountsANewCycle) {
    set_flags(0, 0, 0, 0);
    global.racing_analytics_global_cycle = 4;
    global.racing_analytics_number = 7;
    for (RaceMode mode : {RaceMode::halloween, RaceMode::diwali}) {
        int past_end = mode == RaceMode::halloween ? 16 : 14;
        global.challenge_index = past_end;
        std::string first = take_first_challenge(mode, false);
        EXPECT_EQ(global.challenge_index, 4);
        EXPECT_EQ(first, mode == RaceMode::halloween ? "choose_silhouette" : "choose_ridgepole");
        EXPECT_EQ(global.racing_analytics_number, 0);
        // Stays 1 after the second wrap as well, while the global cycle goes up by one at each
        // wrap: 4, 5, 6.
        EXPECT_EQ(global.racing_analytics_cycle, 1);
        // Taking a name leaves the index where it is, so the test moves it to the pair's second
        // half by hand.
        global.challenge_index = 5;
        EXPECT_EQ(take_second_challenge(mode),
                  mode == RaceMode::halloween ? "pick_dynamite_halloween" : "pick_candle");
    }
    EXPECT_EQ(stored("racing_analytics_global_cycle"), "6");
    // From the map with no tutorial left, every race counts a pass; its pair stays.
    global.challenge_index = 8;
    take_first_challenge(RaceMode::halloween, true);
    EXPECT_EQ(global.challenge_index, 8);
    EXPECT_EQ(stored("racing_analytics_global_cycle"), "7");
}

// Eight races draw two names each. The set drops duplicates, so it reaches 16 only if no name came
// twice.
TEST_F(Challenges, TheRegularBagHandsOutEveryNameOnceBeforeItRefills) {
    global.racing_challenges.clear();
    std::set<std::string> seen;
    for (int race = 0; race < 8; ++race) {
        seen.insert(take_first_challenge(RaceMode::regular, true));
        seen.insert(take_second_challenge(RaceMode::regular));
    }
    EXPECT_EQ(seen.size(), 16u);
    EXPECT_TRUE(global.racing_challenges.empty());
    // The bag is refilled by the next draw and not when it runs empty: 16 names go in, one is
    // taken, 15 are left.
    take_first_challenge(RaceMode::regular, true);
    EXPECT_EQ(global.racing_challenges.size(), 15u);
}

// A stop gives the point the race halts at and, for some challenges, a background panel to swap.
// The two are independent: choose_hatch swaps a panel at its first stop only.
TEST_F(Challenges, StopsAndPanelsFollowTheChallenge) {
    struct Case {
        const char* name;
        double first;
        const char* first_panel;  // null: unchanged
        double second;
        const char* second_panel;
    };
    for (const Case& c :
         {Case{"choose_hatch", 2880, "g6_racing/bg_4_0.png", 4320, nullptr},
          Case{"puzzle_car", 2880, "g6_racing/bg_4_0.png", 4320, "g6_racing/bg_4_0.png"},
          Case{"puzzle_bridge", 2730, "g6_racing/bg_2_0.png", 4170, "g6_racing/bg_2_0.png"},
          Case{"lever_lamp", 2630, "g6_racing/bg_3_0.png", 4068, "g6_racing/bg_3_0.png"},
          Case{"choose_flags", 2730, nullptr, 4170, nullptr},
          Case{"lever_garland_with_bulbs", 2480, nullptr, 3920, nullptr}}) {
        SCOPED_TRACE(c.name);
        Stop a = first_stop(c.name);
        EXPECT_EQ(a.point, c.first);
        // A stop without a panel and a null in the table both become an empty string, so one
        // comparison covers both cases.
        EXPECT_EQ(a.panel ? a.panel->file : "", c.first_panel ? c.first_panel : "");
        if (a.panel) {
            EXPECT_EQ(a.panel->panel, 1);
        }
        // The second stop is worked out from the first one's point, here 1440 px further on, but
        // 1438 px for lever_lamp.
        Stop b = second_stop(c.name, a.point);
        EXPECT_EQ(b.point, c.second);
        EXPECT_EQ(b.panel ? b.panel->file : "", c.second_panel ? c.second_panel : "");
        if (b.panel) {
            EXPECT_EQ(b.panel->panel, 2);
        }
    }
}

// Slots and houses are numbered apart: order[slot] names the house, whose sprite is
// spr[order[slot]], while the coordinates go by slot. The order may be shuffled, so the checks
// hold for any order.
TEST_F(Challenges, RowHousesStandOnTheLineAndAnchorCountsHoldWhateverTheShuffle) {
    BuildingRow hal = halloween_row();
    ASSERT_EQ(hal.num, 22);
    for (int i = 0; i < hal.num; ++i) {
        double h =
            rt().renderer().sprite_get_height(hal.spr[static_cast<std::size_t>(hal.order[i])]);
        // y_coord is the middle of the house, so half its height more is its foot. A house 200 px
        // high would have its middle at 240.
        EXPECT_DOUBLE_EQ(hal.y_coord[i] + h / 2, 340);
    }
    EXPECT_EQ(hal.x_coord[0], 110);
    struct Count {
        bool diwali;
        const char* kind;
        std::size_t anchors;
    };
    // One Diwali row serves all its kinds below, so that their anchors can be compared pair by
    // pair.
    BuildingRow diw = diwali_row("choose_flags");
    for (const Count& c :
         {Count{false, "choose_flags", 32}, Count{false, "choose_garland", 122},
          Count{false, "choose_garland_with_bulbs", 58}, Count{false, "choose_paper_garland", 58},
          Count{false, "choose_silhouette", 84}, Count{true, "choose_flags", 68},
          Count{true, "choose_flashlight_1", 68}, Count{true, "choose_garland", 68},
          Count{true, "choose_flashlight_0", 172}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(row_anchors(c.diwali ? diw : hal, c.diwali, c.kind).size(), c.anchors);
    }
    // The flashlight's second style set hangs 20 px under the flags, the garland 10 px.
    auto flags = row_anchors(diw, true, "choose_flags");
    auto low = row_anchors(diw, true, "choose_flashlight_1");
    auto garland = row_anchors(diw, true, "choose_garland");
    // The three lists have 68 anchors each and come from the same row, so equal positions in them
    // belong to the same spot.
    for (std::size_t i = 0; i < flags.size(); ++i) {
        EXPECT_EQ(low[i].second, flags[i].second + 20);
        EXPECT_EQ(garland[i].second, flags[i].second + 10);
        EXPECT_EQ(low[i].first, flags[i].first);
    }
    // The garland race keeps the order, closes up slots 9 to 15, and hangs 137 garlands.
    BuildingRow lit = diwali_row("lever_garland_with_bulbs");
    EXPECT_EQ(lit.order[0], 8);
    EXPECT_EQ(lit.order[8], 0);
    auto width = [&](int slot) {
        return rt().renderer().sprite_get_width(lit.spr[static_cast<std::size_t>(lit.order[slot])]);
    };
    // Neighbours overlap by 10 px: the distance between their middles is half of both widths less
    // 10. Widths of 200 and 180 would give 180.
    EXPECT_DOUBLE_EQ(lit.x_coord[9] - lit.x_coord[8], (width(8) + width(9)) / 2.0 - 10);
    // Leaves out slots 8 to 15, which keeps 24 of the 32.
    std::vector<int> slots;
    for (int i = 0; i < 32; ++i) {
        if (i < 8 || i > 15) slots.push_back(i);
    }
    EXPECT_EQ(row_anchors(lit, true, "lever_garland_with_bulbs", slots).size(), 137u);
    EXPECT_EQ(ghost_anchors().size(), 26u);
    EXPECT_EQ(get_assemble_coord(true, "lever_garland_with_bulbs", 9).size(), 11u);
    EXPECT_EQ(ridgepole_anchors({{720, 195}, {2160, 195}, {3600, 195}, {5040, 195}}, 300).size(),
              12u);
}

}  // namespace
}  // namespace wy::game::test
