// The parade played by the bot: the line-up, the engine sounds, the balloons with their pops,
// confetti and hint hand, and where the parade leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_api.h"
#include "game/content/anim_dims.h"
#include "game/content/transport_animations.h"
#include "game/menus/next_house/obj_btn_next_prev.h"
#include "game/menus/parade/balloon_offsets.h"
#include "game/menus/parade/obj_goto_parade.h"
#include "game/menus/parade/obj_pd_background.h"
#include "game/menus/parade/obj_pd_ballon.h"
#include "game/menus/parade/obj_pd_transport.h"
#include "tests/game/menus/parade_fixture.h"

namespace wy::game::test {
namespace {

class Parade : public SoundMenuTest {
protected:
    std::vector<obj_pd_transport*> machines() { return rt().all<obj_pd_transport>(); }
    std::vector<obj_pd_ballon*> balloons() { return rt().all<obj_pd_ballon>(); }
    int popped() {
        int n = 0;
        for (obj_pd_ballon* b : balloons()) n += b->boom;
        return n;
    }
    obj_pd_ballon* balloon_between(double from, double to) {
        for (obj_pd_ballon* b : balloons()) {
            if (!b->boom && b->x > from && b->x < to && b->y > 60 && b->y < 540) return b;
        }
        return nullptr;
    }
};

TEST(ParadeTables, BalloonOffsetsAndEngineGain) {
    struct Row {
        const char* machine;
        BalloonOffset first, second;
    };
    for (const Row& r :
         {Row{"logger", {2.41, -32.92}, {-122.39, 25.08}},
          Row{"excavator", {-112.3, 9.83}, {-23.9, -77.17}},
          Row{"g138_excavator", {-112.3, 9.83}, {-23.9, -77.17}},
          Row{"g87_move_tree", {-212, 6}, {0, 0}}, Row{"g99_ambulance", {-146.81, -43.4}, {0, 0}},
          Row{"no_such_machine", {0, 0}, {0, 0}}}) {
        EXPECT_EQ(get_pd_ballon(r.machine), r.first) << r.machine;
        EXPECT_EQ(get_pd_ballon_2(r.machine), r.second) << r.machine;
    }
    EXPECT_EQ(get_pd_ballon_2("g88_front_loader"), BalloonOffset(0, 0));
    EXPECT_NE(get_pd_ballon("g88_front_loader"), BalloonOffset(0, 0));

    struct Gain {
        double x, gain;
    };
    for (const Gain& g :
         {Gain{-600, 0}, Gain{-340, 0}, Gain{480, 1}, Gain{-340 + 410, 0.5},
          Gain{1280, 1 - std::abs(2 * 1620.0 / 1640 - 1)}, Gain{1400, 0}, Gain{2000, 0}}) {
        EXPECT_NEAR(obj_pd_transport::engine_gain(g.x), g.gain, 1e-9) << g.x;
    }
}

TEST_F(Parade, TheRedHouseParadesItsEighteenMachinesInALineLeftOfTheScreen) {
    ASSERT_NO_FATAL_FAILURE(enter(rm_parade, 0, 18, 0));
    std::vector<obj_pd_transport*> line = machines();
    ASSERT_EQ(line.size(), 18u);
    ASSERT_EQ(balloons().size(), 36u);
    std::vector<std::string> names;
    double edge = -50;
    for (obj_pd_transport* m : line) {
        SCOPED_TRACE(m->name);
        EXPECT_EQ(std::count(names.begin(), names.end(), m->name), 0);
        names.push_back(m->name);
        const AnimDimRow d = get_anim_dim_st(get_tran_animation(m->name));
        const double s = m->image_xscale;
        EXPECT_DOUBLE_EQ(s, 0.6 * d.contour_scale);
        // The first step has moved every machine 8 px on its way right.
        EXPECT_NEAR(m->x, edge + d.dim.bb_left * s + 8, 8.01);
        EXPECT_NEAR(m->y + d.dim.bb_bot * s, 496, 1e-6);
        EXPECT_LT(m->x, 0);
        edge -= d.dim.width * s + 54;
        auto* first = dynamic_cast<obj_pd_ballon*>(rt().find(m->baloon));
        auto* second = dynamic_cast<obj_pd_ballon*>(rt().find(m->baloon2));
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->ind, 2 * m->ind + 1);
        EXPECT_EQ(second->ind, 2 * m->ind + 2);
        EXPECT_DOUBLE_EQ(first->x, m->x + m->blx);
        EXPECT_DOUBLE_EQ(second->y, m->y + m->bly2);
        EXPECT_GE(first->image_angle, 10);
        EXPECT_LE(first->image_angle, 16);
    }
    EXPECT_EQ(global.ballon_cnt, 36);
    EXPECT_TRUE(audio_is_playing(obj_pd_background::music_sound));
}

TEST_F(Parade, BalloonsPopWithSoundAndConfettiTheHandHelpsAndTheEndLeadsToTheHouseMenu) {
    ASSERT_NO_FATAL_FAILURE(enter(rm_parade, 0, 18, 0));
    // The engine of a machine in sight follows its place on the stretch.
    ASSERT_TRUE(
        bot->wait_until([&] { return !machines().empty() && machines()[0]->x > 200; }, 120));
    obj_pd_transport* lead = machines()[0];
    ASSERT_GE(lead->esnd, 0);
    EXPECT_TRUE(audio_is_playing(lead->esnd));
    EXPECT_NEAR(audio_sound_get_gain(lead->esnd), obj_pd_transport::engine_gain(lead->x), 1e-9);

    // A tapped balloon pops with its sound and confetti and is counted by its number.
    obj_pd_ballon* target = nullptr;
    ASSERT_TRUE(
        bot->wait_until([&] { return (target = balloon_between(100, 700)) != nullptr; }, 300));
    const int ind = target->ind;
    const InstanceId target_id = target->id;
    bot->press(target->x, target->y);
    bot->release(target->x, target->y);
    EXPECT_EQ(target->boom, 1);
    EXPECT_TRUE(audio_is_playing(obj_pd_ballon::pop_sound));
    EXPECT_FALSE(rt().all<obj_pd_konfeti>().empty());
    EXPECT_TRUE(sent("red_house_1session", {{"final_movie", {{"balloons", std::to_string(ind)}}}}));
    EXPECT_NEAR(rt().first<obj_pd_background>()->alarm[obj_pd_background::hint_alarm], 5 * 30, 2);
    // The popped balloon vanishes at the end of its pop and takes no more presses.
    ASSERT_TRUE(bot->wait_until([&] { return !target->visible; }, 60));
    const int before = popped();
    bot->press(target->x, target->y);
    bot->release(target->x, target->y);
    EXPECT_EQ(popped(), before);
    ASSERT_NE(rt().find(target_id), nullptr);

    // Left alone, the hand comes and pops one by itself.
    bool hand_seen = false;
    ASSERT_TRUE(bot->wait_until(
        [&] {
            hand_seen = hand_seen || !rt().all<obj_pd_help>().empty();
            EXPECT_LE(rt().all<obj_pd_help>().size(), 1u);
            return popped() > before;
        },
        12 * 30));
    EXPECT_TRUE(hand_seen);

    // The parade ends when its leftmost machine reaches 1280.
    ASSERT_TRUE(bot->wait_until([&] { return machines().size() == 1; }, 60 * 30));
    obj_pd_transport* last = machines()[0];
    const InstanceId last_id = last->id;
    double last_x = last->x;
    ASSERT_TRUE(bot->wait_until(
        [&] {
            // The machine is freed once it leaves: read it only while it exists.
            if (rt().find(last_id)) last_x = last->x;
            return !sent("red_house_1session", {{"final_movie", "full_watch"}}) ? false : true;
        },
        400));
    EXPECT_GT(last_x, 1280 - 8);
    EXPECT_FALSE(audio_is_playing(624));
    EXPECT_FALSE(audio_is_playing(625));
    ASSERT_TRUE(bot->wait_room(rm_menu, 90));
    EXPECT_EQ(global.cur_house, 0);
    EXPECT_FALSE(audio_is_playing(obj_pd_background::music_sound));

    // After the parade the card stands in the middle at once and says the house 30 frames on.
    bot->step();
    auto* card = rt().first<obj_btn_next_prev>();
    ASSERT_NE(card, nullptr);
    EXPECT_DOUBLE_EQ(card->x, 512);
    EXPECT_DOUBLE_EQ(card->y, 288);
    EXPECT_DOUBLE_EQ(card->image_xscale, 0.92);
    EXPECT_EQ(card->voice, noone);
    ASSERT_TRUE(bot->wait_until([&] { return card->voice != noone; }, 40));
    EXPECT_TRUE(card->alarm[obj_btn_next_prev::voice_alarm] <= 0);
    EXPECT_EQ(card->target, 1);

    bot->tap(512, 288);
    EXPECT_TRUE(sent("next_building_data", {{"next_building_from", "red_house"}}));
    EXPECT_TRUE(sent("next_building_data", {{"next_building_to", "pool_arbor"}}));
    EXPECT_TRUE(sent("next_building_data", {{"next_building_path", "red_house - pool_arbor"}}));
    EXPECT_EQ(global.cur_house, 1);
    EXPECT_EQ(global.flag_for_prev_next_house, 0);
    EXPECT_TRUE(logged("room_goto_f room=rm_menu"));
}

TEST_F(Parade, TheTutorialParadeEndsOnTheMapWithTheFirstHouse) {
    ASSERT_NO_FATAL_FAILURE(enter(rm_parade, 13, 3, 0));
    global.first_tutor = 1;
    EXPECT_EQ(machines().size(), 3u);
    ASSERT_TRUE(bot->wait_until([&] { return logged("room_goto_f room=rm_menu_map"); }, 60 * 30));
    EXPECT_EQ(global.cur_house, 0);
    EXPECT_EQ(global.first_tutor, 0);
    // The tutorial's own run is over, so its events go out under the all-sessions name.
    EXPECT_TRUE(sent("first_step_all_sessions", {{"tutorial", {{"final_movie", "success"}}}}));
    ASSERT_TRUE(bot->wait_room(rm_menu_map, 60));
}

}  // namespace
}  // namespace wy::game::test

namespace wy::game::test {
namespace {

// The parade button (no screen places it yet) starts the parade of the current house.
TEST_F(Parade, TheParadeButtonStartsTheCurrentHousesParade) {
    ASSERT_NO_FATAL_FAILURE(enter(rm_menu, 0, 18, 0));
    ASSERT_EQ(bot->first("obj_goto_parade"), nullptr) << "no screen of the game places it";
    auto* button = rt().instance_create<obj_goto_parade>(512, 300, -100);
    rt().with(button->id, [&](Instance&) { button->click(); });
    ASSERT_TRUE(bot->wait_room(rm_parade, 60));
    EXPECT_EQ(global.cur_house, 0);
    EXPECT_EQ(machines().size(), 18u);
}

}  // namespace
}  // namespace wy::game::test
