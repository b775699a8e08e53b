#pragma once
// A game on the built asset tree that reaches the house map with racing on, and a solver that
// stands in for the challenge families: each family's builder only notes what it was asked to
// build, and solve_stop() does what a solved challenge does once the camera rests at its stop.
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/racing/challenge_family.h"
#include "game/racing/obj_g6_control.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"
#include "tests/support/race_player.h"

namespace wy::game::test {

class RaceTest : public GameTest {
protected:
    void SetUp() override {
        for (Family f : {Family::choose, Family::lever, Family::pick, Family::puzzle}) {
            plug_challenge_family(f, [this](obj_g6_control&, const std::string& c, bool first) {
                built.push_back(c + (first ? "/1" : "/2"));
            });
        }
    }
    void TearDown() override {
        for (Family f : {Family::choose, Family::lever, Family::pick, Family::puzzle})
            plug_challenge_family(f, {});
    }

    // Starts a game whose language is chosen, turns racing on and waits for the map.
    void reach_map() {
        write_settings("[main]\nlang=en\n");
        write_map("loaded_pack.map", {{"house", 0}, {"hospital", 0}, {"voice_en", 1}});
        start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
        global.racing_on = 1;
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_menu_map, 400)) << "room " << rt().room();
    }

    obj_g6_control* control() { return wy::test::race_control(); }
    bool at_stop() { return wy::test::race_at_stop(); }

    // Waits for the stop, checks the camera halted at it, then solves its challenge.
    void solve_stop() {
        ASSERT_TRUE(bot->wait_until([&] { return at_stop(); }, 30 * 30));
        obj_g6_control* c = control();
        double left = c->challenge_point - obj_g6_control::view_width;
        EXPECT_GE(rt().view().x, left) << c->challenge_name;
        EXPECT_LT(rt().view().x, left + c->camera_speed) << c->challenge_name;
        bot->step(3);  // the camera stays
        EXPECT_TRUE(at_stop()) << c->challenge_name;
        global.challenge_index += 1;
        complete_challenge();
    }

    std::unique_ptr<wy::test::PlayBot> bot;
    std::vector<std::string> built;
};

}  // namespace wy::game::test
