// The Halloween races with the pit stop between them: its tutorial on the first visit, then a
// vehicle chosen by the child and an interstitial on the second, and the next race drives it.
#include <gtest/gtest.h>

#include "game/core/touch/obj_btn.h"
#include "game/core/util/numbers.h"
#include "game/racing/obj_g6_enter.h"
#include "game/racing/obj_g6_machine.h"
#include "game/racing/pit_stop/pit_stop.h"
#include "tests/game/racing/challenge_play.h"

namespace wy::game::test {
namespace {

class PitStop : public ChallengePlay {
protected:
    // Plays both stops of the race and waits for the pit stop the race ends at.
    void race_to_pit_stop() {
        play_stop();
        play_stop();
        ASSERT_TRUE(bot->wait_room(rm_g6_pit_stop, 30 * 60));
        ASSERT_NE(pit(), nullptr);
    }
    obj_g6_pit_stop_controller* pit() { return rt().first<obj_g6_pit_stop_controller>(); }
};

TEST_F(PitStop, TutorialFirstThenTheChosenVehicleRacesAfterAnInterstitial) {
    reach_map();
    set_tutorials();
    global.racing_pitstop_inter_counter = 0;
    std::vector<obj_g6_enter*> enter = rt().all<obj_g6_enter>();
    ASSERT_EQ(enter.size(), 2u);
    rt().event_user(enter[1], click_event);
    ASSERT_TRUE(bot->wait_room(rm_g6_racing, 60));
    ASSERT_EQ(control()->mode, RaceMode::halloween);
    race_to_pit_stop();

    // First visit: the tutorial turns the carousel once by itself and plays on alone.
    ASSERT_GE(pit()->transports.size(), 2u);
    EXPECT_EQ(global.racing_pitstop_tutorial, 1);
    EXPECT_EQ(pit()->inter_shown, 0);
    std::string entry = value_text(global.racing_current_transport);
    ASSERT_TRUE(
        bot->wait_until([&] { return global.racing_pitstop_tutorial_progress >= 1; }, 30 * 20));
    // Step 1: the child taps the next arrow the hand shows.
    ASSERT_TRUE(bot->wait_until(
        [&] {
            auto* next = dynamic_cast<mtObj*>(rt().find(pit()->btn_next));
            return next && next->mt_enable && !pit()->is_page_changing;
        },
        30 * 20));
    bot->tap(*rt().find(pit()->btn_next));
    ASSERT_TRUE(bot->wait_room(rm_g6_racing, 30 * 20));
    EXPECT_EQ(global.racing_pitstop_tutorial_progress, 3);
    EXPECT_EQ(global.racing_pitstop_tutorial, 0);
    EXPECT_EQ(bot->player_map().value("racing_pitstop_tutorial_progress", ""), "3");
    std::string chosen = value_text(global.racing_current_transport);
    EXPECT_NE(chosen, entry);
    EXPECT_EQ(rt().first<obj_g6_machine>()->name_, chosen);

    // Second visit: an interstitial, a vehicle change by the child, and the race drives it.
    race_to_pit_stop();
    bot->step(2);
    EXPECT_EQ(pit()->inter_shown, 1);
    Instance* prev = rt().find(pit()->btn_prev);
    ASSERT_NE(prev, nullptr);
    bot->tap(*prev);
    bot->step(obj_btn::bounce_frames + 20);
    EXPECT_EQ(pit()->analytics_counter_for_arrow, 1);
    std::string again = value_text(global.racing_current_transport);
    EXPECT_NE(again, chosen);
    bot->tap(*rt().find(pit()->btn_play));
    ASSERT_TRUE(bot->wait_room(rm_g6_racing, 60));
    EXPECT_EQ(rt().first<obj_g6_machine>()->name_, again);
    EXPECT_EQ(bot->player_map().value("racing_choose_tutorial", ""), "0");
    EXPECT_EQ(bot->player_map().value("racing_lever_tutorial", ""), "0");
}

TEST_F(PitStop, AVehicleNotOfferedShowsTheFirstAndRacesIt) {
    reach_map();
    set_tutorials();
    global.racing_pitstop_tutorial = 0;
    global.racing_pitstop_tutorial_progress = 3;
    global.racing_current_transport = "no_such_vehicle";
    room_goto_f(rm_g6_pit_stop);
    ASSERT_TRUE(bot->wait_room(rm_g6_pit_stop, 60));
    ASSERT_FALSE(pit()->transports.empty());
    EXPECT_EQ(pit()->current_transport_index, 0);
    EXPECT_EQ(value_text(global.racing_current_transport), pit()->transports[0].name);
    auto* shown = dynamic_cast<obj_g6_pit_stop_machine*>(rt().find(pit()->current_machine));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name_, pit()->transports[0].name);
}

}  // namespace
}  // namespace wy::game::test
