// The whole red house played by touch with racing on: every stage the route gives a race goes
// assemble, race (played by the bot), building, wash; the others fuel and repair.
#include <gtest/gtest.h>

#include "game/content/content_tables.h"
#include "game/core/start_stage.h"
#include "game/workshop/stage_route.h"
#include "tests/game/racing/challenge_play.h"
#include "tests/support/stage_player.h"

namespace wy::game::test {
namespace {

using RedHouseRaces = ChallengePlay;

TEST_F(RedHouseRaces, AllEighteenStagesAreBuiltWithTheirRacesToTheParade) {
    ASSERT_NO_FATAL_FAILURE(reach_map());
    global.racing_regular_on = 1;
    wy::test::StagePlayer player(*bot);
    const int stages = static_cast<int>(content_tables().house(0)->transports.size());
    ASSERT_EQ(stages, 18);

    start_stage(0, 0);
    ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 120));
    for (int stage = 0; stage < stages; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ASSERT_EQ(global.cur_stage, stage);
        const std::size_t from = player.played().size();
        player.play_stage();
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<int> rooms(player.played().begin() + from, player.played().end());
        const std::vector<int> route =
            stage_route(0, stage) == StageRoute::race_wash
                ? std::vector<int>{rm_g1_assemble, rm_g6_racing, rm_g4_building, rm_g2_wash}
                : std::vector<int>{rm_g1_assemble, rm_g3_fueling, rm_g4_building, rm_g5_repair};
        std::vector<int> expected = route;
        if (stage + 1 == stages) expected.pop_back();  // the last scene leads to the parade
        EXPECT_EQ(rooms, expected);
        EXPECT_EQ(global.cur_house, 0);
        if (stage + 1 < stages) {
            ASSERT_EQ(rt().room(), rm_g1_assemble);
        }
    }
    ASSERT_TRUE(bot->wait_room(rm_parade, 120));
    EXPECT_EQ(bot->player_map()["0"], stages);
}

}  // namespace
}  // namespace wy::game::test
