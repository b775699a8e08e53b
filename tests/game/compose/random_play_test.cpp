// Random fingers in every room a child can reach, on the GL renderer and the built asset tree:
// seeded taps, drags, several fingers at once and back-key presses. No session may end the
// game, lose a picture, or leave the child in a room that touch can no longer leave.
// WY_RANDOM_PLAY_SEEDS=N plays N seeds per room instead of the usual few.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/menus/comics/obj_comics_enter.h"
#include "game/menus/home/obj_btn_home.h"
#include "tests/game/compose/played_game_fixture.h"

namespace wy::game::test {
namespace {

constexpr int session_frames = 300;
// Frames the bot may spend finding a way out of the room a session ended in.
constexpr int exit_frames = 30 * 60;

// A room and the state its route would enter it with.
struct RoomCase {
    const char* name;
    int room;
    int house = 0;
    int stage = 0;
    bool racing = false;
    std::function<void()> at_start = {};  // extra state before the room is entered
};

class RandomPlay : public PlayedGameTest, public ::testing::WithParamInterface<RoomCase> {
protected:
    // Starts a game from the save and brings it into the case's room.
    ::testing::AssertionResult enter(const RoomCase& c) {
        write_played_save(c.room != rm_langsel);
        start_on_built_assets();
        if (!reach_first_screen())
            return ::testing::AssertionFailure() << "no first screen; room " << rt().room();
        global.racing_on = c.racing ? 1 : 0;
        global.cur_house = c.house;
        global.cur_stage = c.stage;
        if (c.at_start) c.at_start();
        if (c.room == rm_langsel || c.room == rm_menu_map) return ::testing::AssertionSuccess();
        if (c.room == rm_comics) {  // only the parent corner leads there
            room_goto_f(rm_parental_d);
            if (!bot->wait_room(rm_parental_d, 120))
                return ::testing::AssertionFailure() << "no parent corner";
            bot->step(5);
            auto* door = rt().first<obj_comics_enter>();
            if (!door) return ::testing::AssertionFailure() << "no comic door";
            bot->tap(*door);
        } else if (c.room == rm_pause) {  // the home button of a stage
            room_goto_f(rm_g1_assemble);
            if (!bot->wait_room(rm_g1_assemble, 120))
                return ::testing::AssertionFailure() << "no assemble room";
            bot->step(5);
            obj_btnHome* home = rt().first<obj_btnHome>();
            if (!home) return ::testing::AssertionFailure() << "no home button";
            rt().with(home->id, [&](Instance&) { home->click(); });
        } else {
            room_goto_f(c.room);
        }
        if (!bot->wait_room(c.room, 120))
            return ::testing::AssertionFailure() << "not entered; room " << rt().room();
        return ::testing::AssertionSuccess();
    }

    // Whether touch alone can still leave the room: the home button when there is one, then
    // random taps, until the room changes or the bound runs out.
    ::testing::AssertionResult can_leave_room(unsigned seed) {
        const int room = rt().room();
        std::mt19937 rng(seed ^ 0x5eedu);
        const long long end = rt().frame() + exit_frames;
        while (rt().frame() < end && !rt().ended() && rt().room() == room) {
            if (auto* home = rt().first<obj_btnHome>()) {
                bot->tap(*home);
                bot->step(20);
            }
            for (int i = 0; i < 10 && rt().room() == room; ++i) {
                Point p = random_point(rng);
                bot->tap(p.x, p.y);
                bot->step(3);
            }
        }
        if (rt().room() != room) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "stuck in " << room_name(room);
    }
};

int seeds_per_room() {
    if (const char* n = std::getenv("WY_RANDOM_PLAY_SEEDS"); n && std::atoi(n) > 0)
        return std::atoi(n);
    return 1;
}

const std::vector<RoomCase> every_room = {
    {"language screen", rm_langsel},
    {"map", rm_menu_map},
    {"A/B map", rm_menu_map_blur, 0, 0, false, [] { global.ab_test_menu = 1; }},
    {"house menu", rm_menu, 0, 5},
    // No route enters the premenu and nothing fills its card order, which leaves only the
    // coming-soon card and no way out by touch; its cards as a main menu of that form has them.
    {"premenu cards", rm_premenu_cards, 1, 2, false,
     [] { global.buildings_order = global.buildings_order_list; }},
    {"album", rm_collection},
    {"assemble", rm_g1_assemble, 0, 0},
    {"fueling", rm_g3_fueling, 0, 0},
    {"building", rm_g4_building, 0, 3},
    {"repair", rm_g5_repair, 0, 2},
    {"parade", rm_parade, 3, 0},
    {"wash", rm_g2_wash, 0, 1},
    {"parent corner", rm_parental_d},
    {"pause", rm_pause},
    {"race", rm_g6_racing, 0, 0, true},
    {"pit stop", rm_g6_pit_stop, 0, 0, true},
    {"comics", rm_comics},
};

TEST_P(RandomPlay, SurvivesRandomFingersAndCanStillBeLeftByTouch) {
    const RoomCase& c = GetParam();
    for (int s = 0; s < seeds_per_room(); ++s) {
        const unsigned seed = 1000u * static_cast<unsigned>(c.room) + static_cast<unsigned>(s);
        SCOPED_TRACE("seed " + std::to_string(seed));
        ::testing::AssertionResult entered = enter(c);
        EXPECT_TRUE(entered);
        if (entered) {
            play(seed, session_frames);
            EXPECT_TRUE(healthy()) << "ended in " << room_name(rt().room());
            if (!rt().ended()) {
                EXPECT_TRUE(can_leave_room(seed));
            }
            EXPECT_TRUE(healthy());
        }
        close_game();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, RandomPlay, ::testing::ValuesIn(every_room),
                         [](const ::testing::TestParamInfo<RoomCase>& info) {
                             return std::string(room_name(info.param.room));
                         });

}  // namespace
}  // namespace wy::game::test
