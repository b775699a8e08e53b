#pragma once
// A whole game on the built asset tree, English chosen, entering the menu screens directly.
#include <functional>
#include <memory>

#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {

class MenuScreenTest : public GameTest {
protected:
    void SetUp() override { write_settings("[main]\nlang=en\n"); }

    // Starts the game, waits for its first screen, then goes to the room with the house and
    // stage.
    void enter(int room, int house, int progress, int stage) {
        start_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            if (more_options) more_options(o);
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_until(
            [&] { return rt().room() == rm_menu_map || rt().room() == rm_langsel; }, 300));
        set_progress(house, progress);
        global.cur_house = house;
        global.cur_stage = stage;
        room_goto_f(room);
        ASSERT_TRUE(bot->wait_room(room, 60));
        bot->step();
    }

    void back_key() {
        rt().input().push({InputEvent::Kind::key_down, 8});
        bot->step();
        rt().input().push({InputEvent::Kind::key_up, 8});
        bot->step();
    }

    std::unique_ptr<wy::test::PlayBot> bot;
    std::function<void(GameOptions&)> more_options;  // set before enter
};

}  // namespace wy::game::test
