// The whole red house played by touch with racing on: every stage the route gives a race goes
// assemble, race (solved by the stand-in), building, wash; the others fuel and repair.
#include <gtest/gtest.h>

#include "game/content/content_tables.h"
#include "game/core/start_stage.h"
#include "game/workshop/stage_route.h"
#include "tests/game/racing/race_fixture.h"
#include "tests/support/stage_player.h"

namespace wy::game::test {
namespace {

using RedHouseRaces = RaceTest;

TEST_F(RedHouseRaces, AllEighteenStagesAreBuiltWithTheirRacesToTheParade) {
    ASSERT_NO_FATAL_FAILURE(reach_map());
    global.racing_regular_on = 1;
    wy::test::StagePlayer player(*bot);
    const int stages = static_cast<int>(content_tables().house(0)->transports.size());
    ASSERT_EQ(stages, 18);
    int expected_races = 0;
    for (int stage = 0; stage < stages; ++stage)
        expected_races += stage_route(0, stage) == StageRoute::race_wash ? 1 : 0;
    ASSERT_GT(expected_races, 0);

    start_stage(0, 0);
    ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 120));
    int races = 0;
    for (int stage = 0; stage < stages; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ASSERT_EQ(global.cur_stage, stage);
        // The player stops at the race; after it the stage goes on in the building room.
        player.play_stage();
        ASSERT_FALSE(HasFatalFailure());
        if (rt().room() == rm_g6_racing) {
            EXPECT_EQ(stage_route(0, stage), StageRoute::race_wash);
            ++races;
            solve_stop();
            solve_stop();
            ASSERT_TRUE(bot->wait_room(rm_g4_building, 30 * 40));
            EXPECT_EQ(global.cur_house, 0);
            EXPECT_EQ(global.cur_stage, stage);
            player.play_stage();
            ASSERT_FALSE(HasFatalFailure());
        }
        if (stage + 1 < stages) {
            ASSERT_EQ(rt().room(), rm_g1_assemble);
        }
    }
    ASSERT_TRUE(bot->wait_room(rm_parade, 120));
    EXPECT_EQ(races, expected_races);
    EXPECT_EQ(bot->player_map()["0"], stages);
}

}  // namespace
}  // namespace wy::game::test
