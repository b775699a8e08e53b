// A game on the asset tree the asset tool built: every picture the house map, its houses, the
// exit screen and the assemble room load is there, so none of them ends the game.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/runtime.h"
#include "game/core/start_stage.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/menus/map/obj_exit.h"
#include "game/menus/map/obj_menu_map.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

class BuiltAssets : public GameTest {
protected:
    void SetUp() override {
        write_settings("[main]\nlang=en\n");
        write_map("loaded_pack.map", {{"house", 0}, {"hospital", 0}, {"voice_en", 1}});
        start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
    }

    // Every failure to load ends the game and logs a line holding "FATAL".
    void expect_no_fatal() {
        EXPECT_FALSE(rt().ended());
        for (const std::string& line : rt().log().lines()) {
            EXPECT_EQ(line.find("FATAL"), std::string::npos) << line;
        }
    }

    // Waits for the map and the end of its fly-over.
    void open_map(wy::test::PlayBot& bot) {
        ASSERT_TRUE(bot.wait_room(rm_menu_map, 600)) << room_name(rt().room());
        ASSERT_TRUE(bot.wait_until(
            [&] {
                const obj_menu_map* map = rt().first<obj_menu_map>();
                return map && map->move == 0;
            },
            1200));
    }
};

TEST_F(BuiltAssets, MapExitScreenAndAssembleRoomRunWithoutAMissingPicture) {
    // Houses in every state the map draws: a blueprint, part built, finished.
    set_progress(0, 3);
    set_progress(2, get_level_nums(2));
    wy::test::PlayBot bot(rt());
    open_map(bot);
    expect_no_fatal();

    // The exit screen with its offer of other games.
    global.dlg_on_exit = 1;
    rt().input().push({InputEvent::Kind::key_down, 8});
    bot.step();
    rt().input().push({InputEvent::Kind::key_up, 8});
    bot.step(obj_menu_map::exit_frames);
    ASSERT_NE(rt().first<obj_exit>(), nullptr);
    expect_no_fatal();
    rt().instance_destroy(rt().first<obj_exit>());
    bot.step();

    start_stage(0, 0);
    ASSERT_TRUE(bot.wait_room(rm_g1_assemble, 300)) << room_name(rt().room());
    bot.step(240);
    EXPECT_EQ(rt().room(), rm_g1_assemble);
    expect_no_fatal();
}

}  // namespace
}  // namespace wy::game::test
