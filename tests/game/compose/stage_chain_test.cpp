// Whole stages played by touch through every mini-game of the chain, on the built asset tree:
// assemble, fueling, building, then repair or the wash with the win screen, on to the next
// stage; and a whole house to its parade.
#include <gtest/gtest.h>

#include "game/content/content_tables.h"
#include "game/core/start_stage.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/workshop/stage_route.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/headless_gl_renderer.h"
#include "tests/support/play_bot.h"
#include "tests/support/stage_player.h"

namespace wy::game::test {
namespace {

class StageChain : public GameTest {
protected:
    void TearDown() override {
        game.reset();
        gl.reset();
    }
    void start(bool on_gl = false) {
        if (on_gl) {
            ASSERT_TRUE(gl.start());
        }
        start_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            if (gl.renderer()) o.platform.renderer = gl.renderer();
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        player = std::make_unique<wy::test::StagePlayer>(*bot);
        ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
    }
    bool reported(const std::string& name) const {
        for (const auto& e : bot->analytics()) {
            if (e.dump().find('"' + name + '"') != std::string::npos) return true;
        }
        return false;
    }

    wy::test::HeadlessGlRenderer gl;
    std::unique_ptr<wy::test::PlayBot> bot;
    std::unique_ptr<wy::test::StagePlayer> player;
};

// On both renderers; with WY_TEST_SHOTS=DIR the GL run leaves a picture of every room start.
class FirstStage : public StageChain, public ::testing::WithParamInterface<bool> {};

TEST_P(FirstStage, GoesThroughRepairAndTheWinScreenToTheNextStage) {
    start(GetParam());
    ASSERT_EQ(stage_route(0, 0), StageRoute::fuel_repair);
    start_stage(0, 0);
    ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 120));
    player->play_stage();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(rt().room(), rm_g1_assemble);
    EXPECT_EQ(global.cur_house, 0);
    EXPECT_EQ(global.cur_stage, 1);
    EXPECT_EQ(bot->player_map()["0"], 1);
    EXPECT_EQ(bot->player_map()["last_played_stage"], 1);
    EXPECT_EQ(bot->settings().read_real("game", "last_house", -1), 0);
    for (const char* name :
         {"clean_rust_1", "clean_rust_2", "clean_rust_3", "dye_stain_1", "dye_stain_2",
          "dye_stain_3", "start_fireworks", "finish_fireworks", "spent_time_success"})
        EXPECT_TRUE(reported(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Renderers, FirstStage, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gl" : "Null"; });

TEST_F(StageChain, AWashStageEndsOnTheStageAfterIt) {
    start();
    ASSERT_EQ(stage_route(0, 1), StageRoute::race_wash);
    start_stage(0, 1);
    ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 120));
    player->play_stage();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(rt().room(), rm_g1_assemble);
    EXPECT_EQ(global.cur_stage, 2);
    for (const char* name : {"start_soap", "succes_soap", "start_brush", "success_brush",
                             "start_water", "success_water"})
        EXPECT_TRUE(reported(name)) << name;
}

// All eighteen stages of the first house in one run, repairs and washes as the route says,
// to the parade.
TEST_F(StageChain, TheWholeFirstHouseIsBuiltToItsParade) {
    start();
    start_stage(0, 0);
    ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 120));
    const int stages = static_cast<int>(content_tables().house(0)->transports.size());
    for (int stage = 0; stage < stages; ++stage) {
        ASSERT_EQ(global.cur_stage, stage);
        player->play_stage();
        ASSERT_FALSE(HasFatalFailure()) << "stage " << stage;
        if (stage + 1 < stages) {
            ASSERT_EQ(rt().room(), rm_g1_assemble) << "after stage " << stage;
        }
    }
    ASSERT_TRUE(bot->wait_room(rm_parade, 120));
    EXPECT_EQ(bot->player_map()["0"], stages);
}

}  // namespace
}  // namespace wy::game::test
