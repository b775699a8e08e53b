// The lever and choose challenges played by a bot in real races, the lever's own motion, the
// tutorials the hand plays, and the hand after a wrong answer.
#include <gtest/gtest.h>

#include "engine/skeleton/instance_api.h"
#include "game/racing/hint/obj_g6_hand.h"
#include "tests/game/racing/challenge_play.h"

namespace wy::game::test {
namespace {

using LeverChoose = ChallengePlay;

// Plays real races through the bot and reads the outcome from the shared state: each solved
// challenge raises global.challenge_index by one, and control()->win is 1 after the second.
// play_stop() plays a whole stop as the child. Tests that look closer wait for at_stop() and step
// two frames before they fetch the open lever or buttons. In tutorials the hand acts first, so
// those tests give no input until it is done.
TEST_F(LeverChoose, EveryRegularLeverAndChooseChallengeIsPlayedAtBothStops) {
    for (const std::string& name : regular_challenges()) {
        Family f = challenge_family(name);
        if (f != Family::lever && f != Family::choose) continue;
        SCOPED_TRACE(name);
        // The same challenge twice: the second works on its own objects only.
        enter_regular({Value(name), Value(name)});
        // Only the difference from this value is checked, so the test doesn't depend on where the
        // index starts.
        int index = global.challenge_index;
        play_stop();
        EXPECT_EQ(control()->challenge_name, name);
        play_stop();
        EXPECT_EQ(global.challenge_index, index + 2);
        EXPECT_EQ(control()->win, 1);
        ASSERT_TRUE(bot->wait_room(rm_menu_map, 30 * 40));
    }
}

// The lever fires when it is let go past the middle of its travel. At 0 it is exactly in the
// middle and springs back; at 15 it runs on.
TEST_F(LeverChoose, ALeverLetGoSpringsBackOrRunsOnByWhereItWas) {
    struct Case {
        double drag_to;  // below the lever's origin
        bool fires;
    };
    for (Case c : {Case{-20, false}, Case{0, false}, Case{15, true}, Case{60, true}}) {
        SCOPED_TRACE(c.drag_to);
        enter_regular({Value("lever_logs"), Value("lever_logs")});
        ASSERT_TRUE(bot->wait_until([&] { return at_stop(); }, 30 * 30));
        bot->step(2);
        obj_g6_lever_a* l = open_lever();
        ASSERT_NE(l, nullptr);
        int index = global.challenge_index;
        // The travel goes from 80 px above the origin to 80 px below it, so the pull starts at the
        // top.
        bot->press(l->x, l->y - 80);
        bot->drag({{l->x, l->y - 40}, {l->x, l->y + c.drag_to}});
        bot->step();
        double held = l->image_index;
        // The 160 px of travel map to frames 0 to 9. A drag to -20 gives 3.375, 0 gives 4.5, 15
        // gives about 5.34 and 60 gives 7.875. Only the last is past 6.75, three quarters of the
        // way.
        EXPECT_NEAR(held, 9 * (c.drag_to + 80) / 160, 0.11);
        if (held > 9 * 0.75) {
            EXPECT_FALSE(l->mt_enable) << "past three quarters it runs alone";
        }
        bot->release(l->x, l->y + c.drag_to);
        bot->step(60);
        EXPECT_EQ(l->is_lever_on, c.fires ? 1 : 0);
        EXPECT_EQ(global.challenge_index, index + (c.fires ? 1 : 0));
        if (!c.fires) {
            // The spring ends a little above frame 0, so the check is a range and not an exact 0.
            EXPECT_GT(l->image_index, 0);
            EXPECT_LE(l->image_index, 0.1);
            // Sprung back, it can still be pulled.
            pull(*l);
            EXPECT_TRUE(bot->wait_until([&] { return l->is_lever_on == 1; }, 60));
        }
        room_goto_f(rm_menu_map);
        ASSERT_TRUE(bot->wait_room(rm_menu_map, 60));
    }
}

TEST_F(LeverChoose, TheHandPullsTheLeverInItsTutorialAndTheFlagIsStored) {
    enter_regular({Value("lever_bridge"), Value("lever_bridge")}, Family::lever);
    ASSERT_TRUE(bot->wait_until([&] { return at_stop(); }, 30 * 30));
    obj_g6_lever_a* l = open_lever();
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->mt_enable) << "the hand demonstrates";
    // The bot has touched nothing so far, so only the hand can have pulled the lever.
    ASSERT_TRUE(bot->wait_until([&] { return l->is_lever_on == 1; }, 30 * 5));
    EXPECT_EQ(global.racing_lever_tutorial, 0);
    EXPECT_EQ(bot->player_map().value("racing_lever_tutorial", ""), "0");
    EXPECT_EQ(rt().first<obj_g6_hand>(), nullptr);
    EXPECT_EQ(control()->analitics_hand_counter, -1) << "tutorial hints are not counted";
    // The bridge opens and the race goes on to the second stop, played by the child.
    ASSERT_TRUE(bot->wait_until([&] { return !control()->is_first_challenge; }, 30 * 5));
    play_stop();
    EXPECT_EQ(control()->win, 1);
}

TEST_F(LeverChoose, AfterAWrongAnswerTheHandPointsOnlyAtTheRightOne) {
    enter_regular({Value("choose_stone"), Value("choose_stone")});
    ASSERT_TRUE(bot->wait_until([&] { return at_stop(); }, 30 * 30));
    bot->step(2);
    std::vector<obj_g6_btn_choose*> row = open_buttons();
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0]->is_correct + row[1]->is_correct, 1);
    // The right answer may be either button, so it is found by its flag and not by its place.
    obj_g6_btn_choose* wrong = row[0]->is_correct ? row[1] : row[0];
    obj_g6_btn_choose* right = row[0]->is_correct ? row[0] : row[1];
    int index = global.challenge_index;
    bot->tap(*wrong);
    // A tap takes effect after the button's bounce, so the result is read two frames past it.
    bot->step(obj_btn::bounce_frames + 2);
    EXPECT_EQ(wrong->is_enable, 0);
    EXPECT_FALSE(wrong->mt_enable);
    EXPECT_EQ(global.challenge_index, index);
    bot->tap(*wrong);  // grey and untouchable now
    bot->step(obj_btn::bounce_frames + 2);
    EXPECT_EQ(global.challenge_index, index);
    for (int show = 0; show < 2; ++show) {
        ASSERT_TRUE(bot->wait_until(
            [&] {
                // The hand counts as showing only when it has a target and isn't on its way out.
                auto* h = rt().first<obj_g6_hand>();
                return h && h->is_disappear == 0 && h->target_btn_id != noone;
            },
            30 * 8));
        EXPECT_EQ(rt().first<obj_g6_hand>()->target_btn_id, right->id);
        bot->step(40);
    }
    // Outside a tutorial these hints are counted, where the tutorial leaves the counter at -1.
    EXPECT_GE(control()->analitics_hand_counter, 1);
    bot->tap(*right);
    bot->step(obj_btn::bounce_frames + 2);
    EXPECT_EQ(global.challenge_index, index + 1);
    EXPECT_EQ(rt().first<obj_g6_hand>(), nullptr);
    EXPECT_TRUE(bot->wait_until([&] { return !control()->is_first_challenge; }, 30 * 5));
}

TEST_F(LeverChoose, TheHandAnswersTheFirstChooseChallengeInItsTutorial) {
    enter_regular({Value("choose_hatch"), Value("choose_hatch")}, Family::choose);
    // Read before the hand answers. The long wait below covers the drive to the stop and the
    // hand's whole demonstration.
    int index = global.challenge_index;
    ASSERT_TRUE(bot->wait_until([&] { return global.challenge_index == index + 1; }, 30 * 40));
    EXPECT_EQ(bot->player_map().value("racing_choose_tutorial", ""), "0");
    ASSERT_TRUE(bot->wait_until([&] { return !control()->is_first_challenge; }, 30 * 5));
    play_stop();
    EXPECT_EQ(control()->win, 1);
}

}  // namespace
}  // namespace wy::game::test
