// The first tutorial played by touch on the built asset tree, from the assemble room to the
// parade: the tutorial house's one stage, its finishing voice and the wash that starts at the
// water.
#include <gtest/gtest.h>

#include "game/content/stages.h"
#include "game/core/sound/voice_line.h"
#include "game/core/start_stage.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/workshop/g1_assemble/parts.h"
#include "game/workshop/g2_wash/foam_gun.h"
#include "game/workshop/g2_wash/wash_state.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"
#include "tests/support/stage_player.h"

namespace wy::game::test {
namespace {

class TutorialRun : public GameTest {};

TEST_F(TutorialRun, AssemblesFuelsBuildsWashesFromTheWaterAndSlidesToTheParade) {
    start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
    wy::test::PlayBot bot(rt());
    wy::test::StagePlayer player(bot);
    ASSERT_TRUE(bot.wait_room(rm_langsel, 300));
    // The test starts the stage directly instead of going through the map, so it sets the tutorial
    // state by hand before start_stage.
    global.first_tutor = 1;
    global.buildings_order_list.push_back(tutorial_house);  // playable only while listed
    global.include_build.push_back(1);
    bool end_voice = false;
    // The voice can come and go inside play_building, so it is looked for while the bot plays.
    // Once true, the flag stays true. It is captured by reference and must outlive the bot's last
    // step.
    bot.watch([&] {
        for (obj_sound* s : rt().all<obj_sound>())
            end_voice = end_voice || s->_name == "gc_end_city_sign";
    });

    start_stage(tutorial_house, 0);
    ASSERT_TRUE(bot.wait_room(rm_g1_assemble, 120));
    // Without this wait an empty part list would give a shelf count of 0 instead of 2.
    ASSERT_TRUE(bot.wait_until([] { return !g1_parts().empty(); }, 30));
    int on_shelf = 0;
    for (obj_g1_part* p : g1_parts()) on_shelf += p->placed ? 0 : 1;
    EXPECT_EQ(on_shelf, 2) << "the tutorial leaves two parts to the child";
    player.play_assemble();
    // A fatal assertion inside a player helper only leaves that helper, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(bot.wait_room(rm_g3_fueling, 120));
    player.play_fueling();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(bot.wait_room(rm_g4_building, 120));
    player.play_building();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(end_voice) << "the house's finishing voice comes before the wash";
    // Progress is keyed by the house number as text and is already 3 before the wash. The same
    // check after the parade shows that neither washing nor parading changes it.
    EXPECT_EQ(bot.player_map()["13"], 3);

    ASSERT_TRUE(bot.wait_room(rm_g2_wash, 120));
    EXPECT_TRUE(logged("room_goto_s room=rm_g2_wash"));
    ASSERT_TRUE(bot.wait_until([] { return wash_state() != nullptr; }, 30));
    EXPECT_EQ(wash_state()->stage, 2) << "foam and brush count as done";
    // The foam gun must be gone before play_wash starts, as the wash begins at stage 2.
    ASSERT_TRUE(bot.wait_until([&] { return rt().first<obj_g2_foamgun>() == nullptr; }, 5));
    player.play_wash();
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(bot.wait_room(rm_parade, 120));
    EXPECT_TRUE(logged("room_goto_s room=rm_parade"));
    EXPECT_FALSE(logged("room_goto_f room=rm_parade"));
    EXPECT_EQ(global.first_tutor, 1) << "the tutorial lasts through its parade";
    EXPECT_EQ(bot.player_map()["13"], 3);
}

}  // namespace
}  // namespace wy::game::test
