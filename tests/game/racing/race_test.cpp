// Races played on the built asset tree with the test solver: the camera halts at every stop,
// a regular race ends on the map or leads on to building, a seasonal one at the pit stop.
#include <gtest/gtest.h>

#include "game/core/room_change.h"
#include "game/core/start_stage.h"
#include "game/core/touch/mt_obj.h"
#include "game/core/touch/obj_btn.h"
#include "game/racing/obj_g6_btn_pitstop.h"
#include "game/racing/obj_g6_enter.h"
#include "game/racing/obj_g6_machine.h"
#include "game/services/analytics_object.h"
#include "tests/game/racing/race_fixture.h"

namespace wy::game::test {
namespace {

// Drives whole races with the solver of RaceTest, where the family builders only note each name
// and stop in `built`. The tests therefore check the race itself: its stops, its rooms, its touch
// switch and its reports. enter_from_map() starts a new game and enters the race, solve_stop()
// finishes one challenge, and what follows depends on the mode and on the way the race was
// entered.
class Race : public RaceTest {
protected:
    // `at_map` runs once the map is reached, before the race is entered.
    void enter_from_map(RaceMode mode, const std::function<void()>& at_map = {}) {
        reach_map();
        if (at_map) at_map();
        std::vector<obj_g6_enter*> buttons = rt().all<obj_g6_enter>();
        ASSERT_EQ(buttons.size(), 2u);
        // A regular race has no button among the two, so its room is entered directly. The first
        // button is Diwali's and the second Halloween's, which the flag check below confirms.
        if (mode == RaceMode::regular) {
            room_goto_f(rm_g6_racing);
        } else {
            obj_g6_enter* b = buttons[mode == RaceMode::diwali ? 0 : 1];
            EXPECT_EQ(mode == RaceMode::diwali ? b->india : b->halloween, 1);
            // Sends the click event itself, without a tap by the bot.
            rt().event_user(b, click_event);
        }
        ASSERT_TRUE(bot->wait_room(rm_g6_racing, 60));
        ASSERT_NE(control(), nullptr);
    }

    // Keeps the events in the order they were reported. Matching the end of the name accepts any
    // season in front of it, and an event without a name is passed over.
    std::vector<nlohmann::json> race_events() {
        std::vector<nlohmann::json> out;
        for (const auto& e : analytics()) {
            if (e.value("event", "").ends_with("+season_game_data")) out.push_back(e);
        }
        return out;
    }
};

TEST_F(Race, EveryModeDrivesToBothStopsAndEndsWhereItsModeLeads) {
    struct Case {
        RaceMode mode;
        const char* season;
        const char* panel;
    };
    for (const Case& c : {Case{RaceMode::regular, "", "spr_racing_back_1"},
                          Case{RaceMode::halloween, "halloween", "spr_halloween_racing_back_1"},
                          Case{RaceMode::diwali, "diwali", "spr_india_racing_back_1"}}) {
        SCOPED_TRACE(c.season);
        // One fixture runs all three races and the builders only append, so the notes of the race
        // before must go or the count of two would fail.
        built.clear();
        enter_from_map(c.mode);
        obj_g6_control* ctl = control();
        EXPECT_EQ(ctl->mode, c.mode);
        EXPECT_EQ(ctl->summ_width, 5760);
        EXPECT_EQ(ctl->sprites[0], global.spr(c.panel));
        EXPECT_EQ(rt().room_width(), 5760);
        ASSERT_NE(rt().first<obj_g6_machine>(), nullptr);
        // Copied now, because solving the stop puts the second challenge's name in its place.
        std::string first = ctl->challenge_name;
        solve_stop();
        std::string second = control()->challenge_name;
        EXPECT_EQ(control()->prev_challenge_name, first);
        solve_stop();
        EXPECT_EQ(control()->win, 1);
        ASSERT_EQ(built.size(), 2u);
        // The builder adds /1 for the first stop and /2 for the second, so this checks that each
        // was built once and in order.
        EXPECT_EQ(built[0], first + "/1");
        EXPECT_EQ(built[1], second + "/2");
        if (c.mode == RaceMode::regular) {
            // Entered from the map, the won race drives off the track back to it.
            ASSERT_TRUE(bot->wait_room(rm_menu_map, 30 * 40));
            EXPECT_EQ(rt().view().x, 0);
            // The rest is about the pit stop button, which ends seasonal races only.
            continue;
        }
        auto* pit = rt().first<obj_g6_btn_pitstop>();
        ASSERT_NE(pit, nullptr);
        EXPECT_EQ(pit->x, 5500);
        // The button waits for the camera to reach the end of the track before it begins its
        // phases.
        ASSERT_TRUE(bot->wait_until([&] { return pit->phase == 0; }, 30 * 30));
        EXPECT_GE(rt().view().x, obj_g6_control::track_end_view_x);
        EXPECT_EQ(rt().first<obj_analytics>()->racing_pitstop, 1);
        ASSERT_TRUE(bot->wait_until([&] { return pit->scale > 1.4; }, 60));
        ASSERT_TRUE(bot->wait_until([&] { return pit->phase == 3; }, 60));
        // Four seconds after the pulse the button clicks itself into the pit stop.
        bot->step(4 * 30 - 2);
        // After 118 frames the race is still on, and the room must change within the next 10.
        // Together the two checks catch a click that comes too early or too late.
        EXPECT_EQ(rt().room(), rm_g6_racing);
        ASSERT_TRUE(bot->wait_room(rm_g6_pit_stop, 10));
        EXPECT_EQ(rt().view().x, 0);
        room_goto_f(rm_menu_map);
        ASSERT_TRUE(bot->wait_room(rm_menu_map, 60));
        // Back on the map both season flags are off, so no season is left set for a later race.
        EXPECT_EQ(global.racing_halloween_on + global.racing_india_on, 0);
    }
}

// A race entered from a stage must go on to building and not to the map. It has to remember this
// itself, since after a pause the previous room is the pause room and no longer tells where the
// race began.
TEST_F(Race, ARaceOfTheStageChainLeadsOnToBuildingAlsoAfterAPauseRestart) {
    reach_map();
    global.racing_regular_on = 1;
    global.include_build.assign(global.include_build.size(), 1);
    start_stage(0, 1);
    ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 120));
    room_goto_s(rm_g6_racing);
    ASSERT_TRUE(bot->wait_room(rm_g6_racing, 60));
    EXPECT_TRUE(control()->from_stage_chain());
    // The pause room's restart enters the race anew, with room_pre the pause room.
    room_goto_f(rm_pause);
    ASSERT_TRUE(bot->wait_room(rm_pause, 60));
    room_goto_f(rm_g6_racing);
    ASSERT_TRUE(bot->wait_room(rm_g6_racing, 60));
    EXPECT_EQ(global.room_pre, rm_pause);
    EXPECT_TRUE(control()->from_stage_chain());
    solve_stop();
    solve_stop();
    ASSERT_TRUE(bot->wait_room(rm_g4_building, 30 * 40));
    EXPECT_TRUE(logged("room_goto_s room=rm_g4_building"));
    // House and stage are still those given to start_stage(0, 1) after the race and the pause.
    EXPECT_EQ(global.cur_house, 0);
    EXPECT_EQ(global.cur_stage, 1);
    EXPECT_EQ(rt().view().x, 0);
}

TEST_F(Race, TouchIsOffOnlyWhereTheTutorialHandDemonstrates) {
    reach_map();
    // Two choose challenges in one race, the choose tutorial still to play.
    global.racing_challenges = {Value("choose_stone"), Value("choose_hatch")};
    global.racing_choose_tutorial = 1;
    room_goto_f(rm_g6_racing);
    ASSERT_TRUE(bot->wait_room(rm_g6_racing, 60));
    // A plain touch object that belongs to no challenge. Its mt_enable shows whether touch is on
    // for the race as a whole.
    auto* touchable = rt().instance_create<mtObj>(0, 0);
    ASSERT_TRUE(bot->wait_until([&] { return at_stop(); }, 30 * 30));
    bot->step();
    EXPECT_FALSE(touchable->mt_enable) << "the hand plays the first choose challenge";
    // Does by hand what solve_stop() does at its end: the index moves on first, then the challenge
    // is completed.
    global.challenge_index += 1;
    complete_challenge();
    // The race must be seen to leave the first stop. Without this the next wait would be met at
    // once by the stop it is still at.
    ASSERT_TRUE(bot->wait_until([&] { return !at_stop(); }, 5));
    ASSERT_TRUE(bot->wait_until([&] { return at_stop(); }, 30 * 30));
    bot->step();
    EXPECT_EQ(challenge_family(control()->challenge_name), Family::choose);
    EXPECT_TRUE(touchable->mt_enable) << "no hand at the second: the child answers";
}

TEST_F(Race, AHalloweenRaceFromTheMapReportsItsEntryAndTaskNumbers) {
    // These values are set on the map, after the game has started and before the race room reports
    // its entry.
    enter_from_map(RaceMode::halloween, [] {
        global.racing_sesonal = "halloween";  // as the start room chose it by region
        global.runCount = 3;
        global.racing_analytics_global_cycle = 2;
    });
    // The choose tutorial forces the first pair.
    EXPECT_EQ(global.challenge_index, 0);
    EXPECT_EQ(control()->challenge_name, "choose_garland_with_bulbs");
    std::vector<nlohmann::json> events = race_events();
    ASSERT_GE(events.size(), 4u);
    for (const auto& e : events) EXPECT_EQ(e["event"], "halloween+season_game_data");
    EXPECT_EQ(events[0]["params"], nlohmann::json::object({{"enter", ""}}));
    // Numbers are reported as text: the session is runCount 3, and the loop further down is the
    // global cycle 2.
    EXPECT_EQ(events[1]["params"], nlohmann::json::object({{"session_enter", "3"}}));
    EXPECT_EQ(events[2]["params"], nlohmann::json::object({{"curr_num_enter", "1"}}));
    EXPECT_EQ(events[3]["params"], nlohmann::json::object({{"general_loop", "2"}}));
    solve_stop();
    EXPECT_EQ(global.racing_analytics_number, 0) << "index 0 keeps the task number";
    EXPECT_EQ(control()->challenge_name, "choose_paper_garland");
    // solve_stop() would wait as well, but the task number has to be read, and the hand counter
    // set, at the stop before the challenge is completed.
    ASSERT_TRUE(bot->wait_until([&] { return at_stop(); }, 30 * 30));
    EXPECT_EQ(global.racing_analytics_number, 1);
    control()->analitics_hand_counter = 2;  // as the hint hand counts
    solve_stop();
    ASSERT_TRUE(bot->wait_until([&] { return control()->is_camera_move == 1; }, 5));
    nlohmann::json report = race_events().back()["params"];
    // The hand counter of 2 is reported as "3", and the name's choose_ turns into choice_.
    EXPECT_EQ(report, nlohmann::json::object({{"0_1+choice_paper_garland", "3"}}));
}

class RaceSeason : public GameTest {};

// The season follows from the country code in the lookup's reply. Case and a trailing line break
// don't matter, as "lk\n" shows. A failed lookup leaves the season empty, and so does a good reply
// while racing is off.
TEST_F(RaceSeason, TheStartRoomChoosesTheSeasonByRegionWhileRacingIsOn) {
    struct Case {
        const char* reply;  // null: the lookup fails
        int racing_on;
        const char* season;
    };
    for (const Case& c :
         {Case{"IN", 1, "diwali"}, Case{"lk\n", 1, "diwali"}, Case{"NP", 1, "diwali"},
          Case{"DE", 1, "halloween"}, Case{nullptr, 1, ""}, Case{"IN", 0, ""}}) {
        SCOPED_TRACE(c.reply ? c.reply : "failed");
        write_settings("[main]\nlang=en\n");
        start_game([](GameOptions& o) { o.ip_location_url = "http://geo.test/country"; });
        // Set after the start but before the reply arrives, since the reply is what leads to the
        // choice.
        global.racing_on = c.racing_on;
        const FakeNetwork::Request* request = network.find("geo.test");
        // The request is expected in every row, also with racing off, so the last row tests the
        // choice and not a lookup that was never made.
        ASSERT_NE(request, nullptr);
        c.reply ? network.reply(request->id, c.reply) : network.fail(request->id);
        step(30);
        EXPECT_EQ(global.racing_sesonal, c.season);
        // Each row starts without a game and with an empty network, so that find() can't return
        // the request of the row before.
        game.reset();
        network = FakeNetwork();
    }
}

}  // namespace
}  // namespace wy::game::test
