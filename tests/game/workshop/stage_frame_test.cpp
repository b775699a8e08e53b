// The stage route of every stage, and the one entry into a stage.
#include <gtest/gtest.h>

#include "game/core/start_stage.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/workshop/stage_route.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game::test {
namespace {

// The expected route comes from parity: when even_fuels is true, even stages are fuel_repair and
// odd ones race_wash, and when it is false they swap. House 0 stage 0 is therefore fuel_repair,
// while house 1 stage 0 is race_wash. The index one past the last stage must give none.
TEST(StageRoute, EveryStageOfEveryHouseFollowsTheTable) {
    struct Row {
        int house;
        bool even_fuels;
        int stages;
    };
    const Row table[] = {{0, true, 18},  {1, false, 14}, {2, true, 14}, {3, false, 12},
                         {4, false, 7},  {5, false, 13}, {6, true, 8},  {7, true, 13},
                         {12, false, 5}, {14, false, 3}};
    int total = 0;
    for (const Row& r : table) {
        ASSERT_EQ(get_level_nums(r.house), r.stages) << "house " << r.house;
        for (int s = 0; s < r.stages; ++s, ++total) {
            StageRoute want =
                (s % 2 == 0) == r.even_fuels ? StageRoute::fuel_repair : StageRoute::race_wash;
            EXPECT_EQ(stage_route(r.house, s), want) << "house " << r.house << " stage " << s;
        }
        EXPECT_EQ(stage_route(r.house, r.stages), StageRoute::none);
    }
    // The rows add up to 107 stages, so house 13 has to supply the other 3.
    EXPECT_EQ(total + get_level_nums(13), 110);
    // The tutorial house and houses without stages have no row.
    for (int house : {8, 9, 13, 100}) EXPECT_EQ(stage_route(house, 0), StageRoute::none);
}

class StartStage : public GameTest {};

TEST_F(StartStage, AStagePastTheLastStartsStageZero) {
    start_game();
    struct Case {
        int stage, expected;
    };
    // House 0 has stages 0 to 17, so 18 is the first index past the end. A negative index falls
    // back to 0 as well.
    for (Case c : {Case{3, 3}, Case{18, 0}, Case{25, 0}, Case{-1, 0}}) {
        start_stage(0, c.stage);
        EXPECT_EQ(global.cur_house, 0);
        EXPECT_EQ(global.cur_stage, c.expected) << "asked for " << c.stage;
    }
    // The room is checked only after stepping. The last request was -1, so stage 0 of house 0 is
    // the one that opens.
    step(2);
    EXPECT_EQ(rt().room(), rm_g1_assemble);
}

}  // namespace
}  // namespace wy::game::test
