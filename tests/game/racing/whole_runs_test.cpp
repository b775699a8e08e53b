// Long runs of races played by the bot: the whole regular bag and both seasonal lists to
// their wrap with the tutorials over, and a first start whose tutorials the hand plays.
#include <gtest/gtest.h>

#include <set>

#include "game/core/start_stage.h"
#include "game/core/util/numbers.h"
#include "game/racing/obj_g6_enter.h"
#include "game/racing/pit_stop/pit_stop.h"
#include "tests/game/racing/challenge_play.h"

namespace wy::game::test {
namespace {

class WholeRuns : public ChallengePlay {
protected:
    obj_g6_pit_stop_controller* pit() { return rt().first<obj_g6_pit_stop_controller>(); }

    void enter_seasonal(RaceMode mode) {
        std::vector<obj_g6_enter*> enter = rt().all<obj_g6_enter>();
        ASSERT_EQ(enter.size(), 2u);
        rt().event_user(enter[mode == RaceMode::diwali ? 0 : 1], click_event);
        ASSERT_TRUE(bot->wait_room(rm_g6_racing, 60));
        ASSERT_EQ(control()->mode, mode);
    }

    // With the tutorials over, plays the mode's list from its pass start (entry 4) to its last
    // pair and checks the next race wraps to entry 4 again.
    void play_seasonal_list(RaceMode mode, const std::vector<std::string>& list) {
        reach_map();
        set_tutorials();
        global.racing_pitstop_tutorial = 0;
        global.racing_pitstop_tutorial_progress = 3;
        enter_seasonal(mode);
        for (std::size_t entry = 4; entry < list.size(); entry += 2) {
            SCOPED_TRACE(entry);
            EXPECT_EQ(global.challenge_index, static_cast<int>(entry));
            auto [first, second] = racer().play_race();
            EXPECT_EQ(first, list[entry]);
            EXPECT_EQ(second, list[entry + 1]);
            racer().tap_pitstop_button();
            racer().leave_pit_stop();
        }
        EXPECT_EQ(global.challenge_index, 4) << "the pass wraps";
        EXPECT_EQ(control()->challenge_name, list[4]);
    }
};

TEST_F(WholeRuns, TheWholeRegularBagIsPlayedToItsRefill) {
    reach_map();
    set_tutorials();
    global.racing_regular_on = 1;
    global.include_build.assign(global.include_build.size(), 1);
    std::multiset<std::string> played;
    for (int race = 0; race < 8; ++race) {
        SCOPED_TRACE(race);
        // Every second race comes from the stage chain, the others from the map.
        bool chain = race % 2 == 0;
        if (chain) {
            start_stage(0, 1);
            ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 120));
            room_goto_s(rm_g6_racing);
        } else {
            room_goto_f(rm_g6_racing);
        }
        ASSERT_TRUE(bot->wait_room(rm_g6_racing, 60));
        auto [first, second] = racer().play_race();
        played.insert(first);
        played.insert(second);
        ASSERT_TRUE(bot->wait_room(chain ? rm_g4_building : rm_menu_map, 30 * 40));
        if (chain) {
            room_goto_f(rm_menu_map);
            ASSERT_TRUE(bot->wait_room(rm_menu_map, 60));
        }
    }
    const std::vector<std::string>& bag = regular_challenges();
    EXPECT_EQ(played, std::multiset<std::string>(bag.begin(), bag.end()));
    EXPECT_TRUE(global.racing_challenges.empty());
    room_goto_f(rm_g6_racing);
    ASSERT_TRUE(bot->wait_room(rm_g6_racing, 60));
    EXPECT_EQ(global.racing_challenges.size(), bag.size() - 1) << "refilled for the next race";
}

TEST_F(WholeRuns, TheHalloweenListIsPlayedToItsWrap) {
    play_seasonal_list(RaceMode::halloween, halloween_challenges());
}

TEST_F(WholeRuns, TheDiwaliListIsPlayedToItsWrap) {
    play_seasonal_list(RaceMode::diwali, diwali_challenges());
}

TEST_F(WholeRuns, AFirstStartPlaysEveryTutorialWithTheHandAndThePitStopBetweenRaces) {
    reach_map();  // a fresh save: every tutorial still to play
    for (Family f : {Family::choose, Family::lever, Family::pick, Family::puzzle})
        ASSERT_EQ(*tutorial_flag(f), 1);
    global.racing_challenges = {Value("choose_stone"), Value("lever_logs")};
    room_goto_f(rm_g6_racing);
    ASSERT_TRUE(bot->wait_room(rm_g6_racing, 60));
    auto [first, second] = racer().play_race();
    EXPECT_EQ(std::set<std::string>({first, second}),
              std::set<std::string>({"choose_stone", "lever_logs"}));
    ASSERT_TRUE(bot->wait_room(rm_menu_map, 30 * 40));

    global.racing_pitstop_inter_counter = 0;
    enter_seasonal(RaceMode::halloween);
    int visits = 0;
    while (global.racing_puzzle_tutorial || global.racing_pick_tutorial ||
           global.racing_lever_tutorial || global.racing_choose_tutorial) {
        SCOPED_TRACE(global.challenge_index);
        ASSERT_LT(visits, 4) << "the four tutorial pairs take four races at most";
        racer().play_race();
        racer().tap_pitstop_button();
        visits += 1;
        if (visits == 1) {
            EXPECT_EQ(global.racing_pitstop_tutorial, 1);
        }
        if (visits == 2) {
            // The second visit requests an interstitial, and the child changes the vehicle.
            bot->step(2);
            EXPECT_EQ(pit()->inter_shown, 1);
            std::string before = value_text(global.racing_current_transport);
            bot->tap(*rt().find(pit()->btn_prev));
            bot->step(obj_btn::bounce_frames + 20);
            EXPECT_NE(value_text(global.racing_current_transport), before);
        }
        racer().leave_pit_stop();
    }
    EXPECT_GE(visits, 2);
    nlohmann::json saved = bot->player_map();
    for (const char* key : {"racing_choose_tutorial", "racing_lever_tutorial",
                            "racing_pick_tutorial", "racing_puzzle_tutorial"})
        EXPECT_EQ(saved.value(key, ""), "0") << key;
    EXPECT_EQ(saved.value("racing_pitstop_tutorial_progress", ""), "3");
    // The hint reports: a key of cycle, task number and challenge, the hints counted + 1.
    int reports = 0;
    for (const nlohmann::json& e : bot->analytics()) {
        if (!e.value("event", "").ends_with("+season_game_data")) continue;
        for (const auto& [key, value] : e["params"].items()) {
            if (key.find('+') != std::string::npos && key.find('_') < key.find('+')) reports += 1;
        }
    }
    EXPECT_GT(reports, 0);
}

}  // namespace
}  // namespace wy::game::test
