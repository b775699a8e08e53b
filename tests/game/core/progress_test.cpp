// The next house to suggest, the house picture's clamp and the end of a stage.
#include <gtest/gtest.h>

#include "game/core/house_lists.h"
#include "game/core/progress.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game::test {
namespace {

using nlohmann::json;

// Progress is keyed by house id as a string, with a stage count as the value. House 8 has no
// entry, and the tests below take these values to mean that houses 0 to 7 are finished.
json all_finished() {
    return {{"0", 18}, {"1", 14}, {"2", 14}, {"3", 12}, {"4", 7}, {"5", 13}, {"6", 8}, {"7", 13}};
}

class ProgressTest : public GameTest {
protected:
    void SetUp() override { start_game(); }
    // The room the game is in after the current frame.
    int room_after_step() {
        // A requested change takes effect inside the step, so the room has to be read after it;
        // each call costs one frame.
        step();
        return rt().room();
    }
};

TEST_F(ProgressTest, EndLevelMovesToTheNextStage) {
    global.cur_house = 0;
    global.cur_stage = 4;
    end_level(true);
    EXPECT_EQ(global.cur_stage, 5);
    EXPECT_EQ(global.showNext, -1);
    // The default of -1 tells a missing key from a saved house 0.
    EXPECT_EQ(settings().read_real("game", "last_house", -1), 0);
    EXPECT_EQ(room_after_step(), rm_g1_assemble);
}

TEST_F(ProgressTest, EndLevelWithoutRoomChangeOnlyAdvances) {
    global.cur_house = 2;
    global.cur_stage = 4;
    end_level(false);
    EXPECT_EQ(global.cur_stage, 5);
    EXPECT_EQ(settings().read_real("game", "last_house", -1), 2);
    // The game starts in rm_start, so still being there after a frame shows that no change was
    // asked for.
    EXPECT_EQ(room_after_step(), rm_start);
}

TEST_F(ProgressTest, EndLevelInTheTutorialHouse) {
    // House 13 keeps its stage: 2 stays 2 after either call. The room is read after the loop, when
    // the call with true has come last.
    for (bool change : {false, true}) {
        global.cur_house = 13;
        global.cur_stage = 2;
        end_level(change);
        EXPECT_EQ(global.cur_stage, 2);
        EXPECT_EQ(global.showNext, -1);
        EXPECT_EQ(settings().read_real("game", "last_house", -1), 13);
    }
    EXPECT_EQ(room_after_step(), rm_parade);
}

// show_next is the chosen house id plus one. With houses 0 and 1 started, house 2 is the first
// without progress and gives 3; after house 7 with everything finished the choice wraps to id 0
// and gives 1.
TEST_F(ProgressTest, EndLevelAfterTheLastStageChoosesTheNextHouse) {
    struct Case {
        const char* name;
        json progress;
        int ab_group;  // 0: the map order of this build
        int house;
        int show_next;
    };
    json started = {{"0", 18}, {"1", 1}, {"2", 1}, {"3", 1},
                    {"4", 1},  {"5", 1}, {"6", 1}, {"7", 1}};
    const Case cases[] = {
        {"first house not started", {{"0", 18}, {"1", 3}}, 0, 0, 3},
        {"house 8 has no stages, so it counts as not started", started, 0, 0, 9},
        {"everything finished, next id", all_finished(), 1, 6, 8},
        {"everything finished, wraps to 0", all_finished(), 1, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        global.progress = c.progress;
        global.ab_test_menu = c.ab_group > 0;
        global.ab_test_menu_group = c.ab_group > 0 ? c.ab_group : -1;
        houses_lists_creation_func();
        global.cur_house = c.house;
        global.cur_stage = get_level_nums(c.house) - 1;
        global.showNext = -1;
        end_level(false);
        EXPECT_EQ(global.showNext, c.show_next);
    }
    end_level(true);
    EXPECT_EQ(room_after_step(), rm_parade);
}

// The result is a zero-based position, looked for in this order: a house not started, then an
// unfinished one, then the one after the current house. One stage each in houses 1 to 7 therefore
// gives 1, where the same progress makes end_level show 9 above.
TEST_F(ProgressTest, NextHouseWithLeastProgress) {
    struct Case {
        const char* name;
        json progress;
        bool tutorial;
        int cur_house;
        int position;
    };
    json one_each = {{"0", 18}, {"1", 1}, {"2", 1}, {"3", 1},
                     {"4", 1},  {"5", 1}, {"6", 1}, {"7", 1}};
    const Case cases[] = {
        {"nothing played", json::object(), false, 0, 0},
        {"first not started", {{"0", 18}, {"1", 3}}, false, 0, 2},
        {"first unfinished", one_each, false, 0, 1},
        {"after the current house", all_finished(), false, 2, 3},
        {"wraps past the last", all_finished(), false, 7, 0},
        {"past the tutorial position", all_finished(), true, 7, 1},
        {"first not started, tutorial on", json::object(), true, 0, 1},
        {"current house off the map: from position 0", all_finished(), false, 12, 0},
        {"off the map, tutorial on: still from position 0", all_finished(), true, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        global.progress = c.progress;
        global.is_tutorial_on = c.tutorial;
        houses_lists_creation_func();
        global.cur_house = c.cur_house;
        EXPECT_EQ(get_next_house_with_least_progress(), c.position);
    }
}

TEST_F(ProgressTest, NextHouseNeverOffersAHouseWithoutStages) {
    global.progress = all_finished();
    houses_lists_creation_func();
    // Being included isn't enough: from house 7 the search passes over position 8 and wraps to 0.
    global.include_build[8] = 1;  // house 8, no stages, now included
    global.cur_house = 7;
    EXPECT_EQ(get_next_house_with_least_progress(), 0);
    global.progress = {{"0", 18}};
    EXPECT_EQ(get_next_house_with_least_progress(), 1);
}

TEST_F(ProgressTest, NextHouseFromOffTheMapPassesOverExcludedPositions) {
    global.progress = all_finished();
    houses_lists_creation_func();
    global.cur_house = 12;  // the event house, not on the map
    // With position 0 switched off the search settles on 1; the table above gives 0 for the same
    // progress and house.
    global.include_build[0] = 0;
    EXPECT_EQ(get_next_house_with_least_progress(), 1);
}

TEST_F(ProgressTest, ClampHouse) {
    struct Case {
        // House 5 lies outside positions 0 to 2, so the highest id there, 2, is the result. Ids
        // with no usable place on the map, such as 12 or -3, fall to 0, which is also the lowest
        // allowed here.
        int house, lowest, last_position, result;
    };
    const Case cases[] = {
        {3, 0, 8, 3},  {12, 0, 8, 0}, {13, 0, 8, 0},
        {14, 0, 8, 0}, {8, 0, 8, 0},  // placed, but its flag is off
        {5, 0, 2, 2},                 // not among positions 0-2: clamped to the highest id seen
        {-3, 0, 8, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clamp_house(c.house, c.lowest, c.last_position), c.result) << c.house;
    }
}

}  // namespace
}  // namespace wy::game::test
