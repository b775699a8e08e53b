// The New Year snowfall: off without the event, a burst and then a steady fall with it, and a
// number of flakes that stays bounded however long the room lasts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/particles/part_api.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/workshop/snowfall/snowfall.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

class Snowfall : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
    }
    void TearDown() override {
        bot.reset();
        game.reset();
    }
    std::unique_ptr<wy::test::PlayBot> bot;
};

TEST_F(Snowfall, RunsOnlyWhileTheNewYearSwitchIsOn) {
    struct Case {
        int numb, name;
        bool snows;
    } cases[] = {{-1, -1, false}, {1, -1, true}, {-1, 12, true}, {2, 11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.numb) + "/" + std::to_string(c.name));
        global.events_numb = c.numb;
        global.events_name = c.name;
        auto* snow = rt().instance_create<obj_snowfall>(0, 0);
        EXPECT_EQ(snow->alive(), c.snows);
        if (snow->alive()) rt().instance_destroy(snow);
        bot->step();
    }
}

TEST_F(Snowfall, BurstsTwoHundredThenFourEveryTenFramesAndStaysBounded) {
    global.events_numb = 1;
    auto* snow = rt().instance_create<obj_snowfall>(0, 0);
    int ps = snow->system;
    EXPECT_EQ(part_particles_count(ps), 4 * obj_snowfall::burst_per_kind);
    bot->step();
    EXPECT_EQ(part_particles_count(ps), 204) << "the first four one frame after creation";
    bot->step(9);
    EXPECT_EQ(part_particles_count(ps), 204);
    bot->step();
    EXPECT_EQ(part_particles_count(ps), 208);

    // Ten minutes. A flake falls at least 0.5 cos 10 a frame from its line above the view to
    // the drop line; kinds 1 to 3 come three every 10 frames, kind 4 lives at most 600 frames.
    bot->step(10 * 60 * 30);
    double fall = (snow->drop_line() - snow->vy + obj_snowfall::margin) /
                  (0.5 * std::cos(std::numbers::pi / 18));
    int bound = 3 * static_cast<int>(std::ceil(fall / 10 + 1)) + 61;
    EXPECT_LE(part_particles_count(ps), bound);
    EXPECT_GT(part_particles_count(ps), 100) << "it still snows";
}

TEST_F(Snowfall, LeavingTheRoomFreesTheSnow) {
    global.events_numb = 1;
    auto* snow = rt().instance_create<obj_snowfall>(0, 0);
    int ps = snow->system;
    rt().room_goto(rm_menu);
    bot->step();
    EXPECT_FALSE(part_system_exists(ps));
}

}  // namespace
}  // namespace wy::game::test
