// The analytics hub on a runtime with the game's rooms: heartbeats, level reports, pauses,
// the first-start order file and the operations other objects fire.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/files/protected_map.h"
#include "engine/runtime/driver.h"
#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/services/analytics/hub_reports.h"
#include "game/services/analytics/hub_rooms.h"
#include "game/services/analytics_object.h"
#include "tests/engine/files/temp_dir.h"

namespace wy::game::test {
namespace {

using nlohmann::json;
using Events = std::vector<json>;

// The buttons that fire the pause reports, known to the hub by name.
class obj_btnHome : public Instance {
    WY_OBJECT(obj_btnHome, Instance)
};
class obj_btnPHome : public Instance {
    WY_OBJECT(obj_btnPHome, Instance)
};
class obj_btnBack : public Instance {
    WY_OBJECT(obj_btnBack, Instance)
};
class obj_btnRestart : public Instance {
    WY_OBJECT(obj_btnRestart, Instance)
};

// Builds one expected report in the shape events() parses from the file, so the tests compare JSON
// values and key order plays no part. In the nested braces, nlohmann turns a list whose entries
// are all pairs starting with a string into an object: {{"total", ""}} becomes {"total": ""}.
json ev(const std::string& name, json params) {
    return {{"event", name}, {"params", std::move(params)}};
}

// Runs a hub on a bare runtime and judges it mostly by the lines it appends to analytics.jsonl in
// the test's own directory. The usual order is to set the globals, move with go(), drop earlier
// lines with clear(), act, then compare events().
class HubTest : public wy::testing::TempDirTest {
protected:
    HubTest() {
        // The tests write freely to this shared state, so it starts from defaults each time;
        // otherwise a house or stage set by one test would reach the next.
        global = GlobalState{};
        global.runCount = 2;
        global.first_run_for_tutorial = 0;
        for (int n = 0; n < room_count; ++n) rt.add_room({.number = n, .name = room_name(n)});
        rt.start(rm_start);
        hub = rt.instance_create<obj_analytics>(0, 0);
    }
    // Reads the whole file again on each call. A missing file yields an empty list, which is what
    // the "nothing reported" checks rely on, while a line that is not valid JSON throws and fails
    // the test.
    Events events() const {
        Events out;
        std::ifstream in(path("analytics.jsonl"));
        for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
        return out;
    }
    void clear() { std::filesystem::remove(path("analytics.jsonl")); }
    // The step after the request lets the room change run, so the reports of leaving and entering
    // are on disk when this returns.
    void go(int room) {
        rt.room_goto(room);
        drive.step();
    }
    // Simulated time: s times fps steps are driven at once, without waiting on the clock.
    void seconds(int s) { drive.step(s * Runtime::fps); }
    template <class Button>
    void fire(int event) {
        auto* button = rt.instance_create<Button>(0, 0);
        // The event is fired with the button as the calling instance, because the hub picks the
        // report from who fired it. Calling event_user straight from the test would leave it
        // without a button to name.
        rt.with(button->id, [&](Instance&) { rt.event_user(hub, event); });
        rt.instance_destroy(button);
    }

    // Declared before the driver, which holds on to it, and built after the base class has its
    // directory. Saving there keeps each test's reports and metrics file apart.
    Runtime rt{{.seed = 1, .save_dir = dir().string()}};
    Driver drive{rt};
    obj_analytics* hub = nullptr;
};

TEST_F(HubTest, HeartbeatLabelForEveryRoom) {
    // The labels are for house 5, the forge, and stage 2, which counts from zero and so ends the
    // names in 3. A null label means the room sends no heartbeat of its own.
    const std::pair<int, const char*> labels[] = {
        {rm_cheat_menu_stages, "level_cheat_menu_stages"},
        {rm_menu_map_blur, "level_test_menu_map"},
        {rm_g6_pit_stop, "level_g6_pit_stop"},
        {rm_cheat_menu_houses, "level_cheat_menu_houses"},
        {rm_comics, "level_comics"},
        {rm_g6_racing, "level_g6_racing"},
        {rm_start, "level_start"},
        {rm_menu_map, "level_menu_map"},
        {rm_premenu_cards, "level_premenu_cards"},
        {rm_menu, "level_forge"},
        {rm_collection, "level_collection"},
        {rm_g1_assemble, "level_forge_puzzle_3"},
        {rm_g3_fueling, "level_forge_fuel_station_3"},
        {rm_g4_building, "level_forge_build_house_3"},
        {rm_g5_repair, "level_forge_repair_3"},
        {rm_parade, "level_forge_parade"},
        {rm_g2_wash, "level_forge_washing_3"},
        {rm_parental_d, "level_parental_d"},
        {rm_langsel, nullptr},
        {rm_loading, nullptr},
        {rm_pause, nullptr},
    };
    for (auto [room, label] : labels) {
        auto got = room_heartbeat_label(room, 5, 2);
        EXPECT_EQ(got.value_or("none"), label ? label : "none") << room;
    }
    // Both heartbeats every ten seconds; the room's only while it sends one.
    go(rm_menu_map);
    // Both alarms are rearmed on the same frame with a full period, so they fire together after 10
    // s and 20 s. Without this, their phase would depend on when the hub was created and the room
    // entered.
    hub->alarm[obj_analytics::tick_total] = obj_analytics::tick_steps;
    hub->alarm[obj_analytics::tick_room] = obj_analytics::tick_steps;
    clear();
    seconds(20);
    EXPECT_EQ(events(), (Events{ev("10_sec_cutoff", {{"total", ""}}),
                                ev("10_sec_cutoff", {{"level_menu_map", ""}}),
                                ev("10_sec_cutoff", {{"total", ""}}),
                                ev("10_sec_cutoff", {{"level_menu_map", ""}})}));
}

TEST_F(HubTest, LevelEnterAndSpentTime) {
    struct Case {
        const char* name;
        int room;
        int house;
        int stage_at_end;  // the win moves the stage on in wash and repair
        bool won;
        int secs;
        Events sent;
    };
    // Stage 4 is reported as level_5. Spent time is a coarse count, not seconds: 11 s is expected
    // as 0, 12 s as 1, 30 s as 2 and 60 s as 5. The tutorial house reports only the entry, and the
    // parade has neither a level nor a success or fail.
    const Case cases[] = {
        {"won after 12 s",
         rm_g3_fueling,
         0,
         4,
         true,
         12,
         {ev("red_house_all_sessions", {{"level_5", {{"fuel_station", "enter"}}}}),
          ev("red_house_all_sessions",
             {{"level_5", {{"fuel_station", {{"spent_time_success", "1"}}}}}})}},
        {"left after 11 s",
         rm_g1_assemble,
         0,
         4,
         false,
         11,
         {ev("red_house_all_sessions", {{"level_5", {{"puzzle", "enter"}}}}),
          ev("red_house_all_sessions", {{"level_5", {{"puzzle", {{"spent_time_fail", "0"}}}}}})}},
        {"wash won, stage moved on",
         rm_g2_wash,
         1,
         5,
         true,
         30,
         {ev("pool_arbor_all_sessions", {{"level_5", {{"washing", "enter"}}}}),
          ev("pool_arbor_all_sessions",
             {{"level_5", {{"washing", {{"spent_time_success", "2"}}}}}})}},
        {"repair left without winning",
         rm_g5_repair,
         1,
         4,
         false,
         1,
         {ev("pool_arbor_all_sessions", {{"level_5", {{"repairs", "enter"}}}}),
          ev("pool_arbor_all_sessions", {{"level_5", {{"repairs", {{"spent_time_fail", "0"}}}}}})}},
        {"tutorial house",
         rm_g4_building,
         13,
         4,
         true,
         5,
         {ev("tutorial_all_sessions", {{"level_5", {{"build_house", "enter"}}}})}},
        {"parade",
         rm_parade,
         2,
         4,
         false,
         60,
         {ev("green_house_all_sessions", {{"final_movie", "enter"}}),
          ev("green_house_all_sessions", {{"final_movie", {{"spent_time", "5"}}}})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        go(rm_menu);
        global.cur_house = c.house;
        global.cur_stage = 4;
        clear();
        go(c.room);
        seconds(c.secs);
        // The win and the moved stage must be in place before the next go(), since leaving the
        // room writes the spent time. The wash row leaves with stage 5 and still expects level_5.
        // The second row follows a won one and expects a fail, so the flag must not carry over.
        if (c.won) hub->complete = 1;
        global.cur_stage = c.stage_at_end;
        go(rm_menu);
        EXPECT_EQ(events(), c.sent);
        EXPECT_EQ(hub->room_pre, c.room);
    }
}

TEST_F(HubTest, TheParadesHomeTapNamesTheHouseAndTheParade) {
    global.cur_house = 2;
    go(rm_parade);
    // Drops the parade's own entry report, leaving just the tap.
    clear();
    hub->report_exit_tap();
    EXPECT_EQ(events(), (Events{ev("green_house_all_sessions", {{"final_movie", "exit_tap"}})}));
}

TEST_F(HubTest, PauseIsNoRoomChangeAndReportsItsButtons) {
    global.cur_house = 0;
    global.cur_stage = 1;
    go(rm_g2_wash);
    seconds(5);
    clear();
    fire<obj_btnHome>(obj_analytics::send_pause_event);
    // Mirrors how the game pauses: the wash stays alive while rm_pause is shown. The expected list
    // therefore holds no spent time and no second entry, only the two button reports.
    rt.room_set_persistent(rm_g2_wash, true);
    // The pause reports look at this room; setting it to the pit stop further down is what
    // silences them.
    global.room_pre = rm_g2_wash;
    go(rm_pause);
    seconds(8);
    fire<obj_btnBack>(obj_analytics::send_pause_event);
    go(rm_g2_wash);
    rt.room_set_persistent(rm_g2_wash, false);
    EXPECT_EQ(
        events(),
        (Events{ev("red_house_all_sessions", {{"level_2", {{"washing", {{"pause", "enter"}}}}}}),
                ev("red_house_all_sessions",
                   {{"level_2", {{"washing", {{"pause", "button_back"}}}}}})}));
    EXPECT_EQ(hub->timer, 13);  // the pause counts
    EXPECT_EQ(hub->game_type, "washing");
    // From the pit stop nothing is reported.
    clear();
    global.room_pre = rm_g6_pit_stop;
    fire<obj_btnPHome>(obj_analytics::send_pause_event);
    EXPECT_TRUE(events().empty());
}

TEST_F(HubTest, RacingPause) {
    global.racing_analytics_name = "halloween+season_game_data";
    fire<obj_btnHome>(obj_analytics::send_racing_pause_event);
    fire<obj_btnRestart>(obj_analytics::send_racing_pause_event);
    // With this flag set the same buttons report under pitstop_show instead of pause. Back clears
    // it, as the check below shows, so it has to be set again before the last button.
    hub->racing_pitstop = 1;
    fire<obj_btnHome>(obj_analytics::send_racing_pause_event);
    fire<obj_btnBack>(obj_analytics::send_racing_pause_event);
    EXPECT_EQ(hub->racing_pitstop, 0);
    hub->racing_pitstop = 1;
    fire<obj_btnPHome>(obj_analytics::send_racing_pause_event);
    std::string n = "halloween+season_game_data";
    EXPECT_EQ(events(),
              (Events{ev(n, {{"pause", "enter"}}), ev(n, {{"pause", "button_restart"}}),
                      ev(n, {{"pitstop_show", "enter"}}), ev(n, {{"pitstop_show", "continue"}}),
                      ev(n, {{"pitstop_show", "exit_button_home"}})}));
}

TEST_F(HubTest, FirstStartedHousesGetOrdinalsOnce) {
    // The file has to exist before a hub is created, because the hub loads it then; the fixture's
    // hub came too early and is replaced.
    ASSERT_TRUE(
        files::save_protected_map(path(custom_metrics_file), {{"start_building_1", "forge"},
                                                              {"start_building_2", "hospital"},
                                                              {"finish_building_1", "forge"}}));
    rt.instance_destroy(hub);
    hub = rt.instance_create<obj_analytics>(0, 0);
    global.cur_stage = 0;
    // House 0 takes ordinal 3, as 1 and 2 are used and the finish entry does not count. Its second
    // visit adds nothing, and house 5 is the forge, already stored as the first.
    for (int house : {0, 0, 5}) {
        global.cur_house = house;
        go(rm_g1_assemble);
        go(rm_menu);
    }
    Events metrics;
    // Entering and leaving the rooms also sends level reports, so only the metrics are kept for
    // the comparison.
    for (const json& e : events())
        if (e["event"] == "custom_metrics") metrics.push_back(e);
    EXPECT_EQ(metrics, (Events{ev("custom_metrics", {{"start_building", {{"3", "red_house"}}}})}));
    auto saved = files::load_protected_map(path(custom_metrics_file));
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["start_building_3"], "red_house");
    // A damaged file gives an empty map.
    std::ofstream(path(custom_metrics_file)) << "{broken";
    EXPECT_TRUE(rt.instance_create<obj_analytics>(0, 0)->custom_metrics.empty());
}

TEST_F(HubTest, RateUsResultFirstMenuTapAndCollection) {
    // With both flags raised, the standard one decides the report and is the only one cleared; the
    // pause flag stays for a later result.
    global.rateus_standart_event = 1;
    global.rateus_on_pause_event = 1;
    hub->rateus_pressed_button = "button_rate";
    rt.event_user(hub, obj_analytics::send_rate_us_result_event);
    EXPECT_EQ(global.rateus_standart_event, 0);
    EXPECT_EQ(global.rateus_on_pause_event, 1);
    EXPECT_EQ(hub->rateus_pressed_button, "button");
    EXPECT_EQ(events().back(), ev("rate_us_data", {{"main_menu_standard", "button_rate"}}));

    // Runs up to 5 are labelled by number and 6 falls into "others". The flag is raised anew in
    // each round because sending the report clears it.
    for (auto [run, label] : {std::pair{1, "1"}, {5, "5"}, {6, "others"}}) {
        global.runCount = run;
        global.analytics_first_main_menu_tap = 1;
        hub->first_menu_tap = "collection";
        rt.event_user(hub, obj_analytics::send_first_menu_tap_event);
        EXPECT_EQ(global.analytics_first_main_menu_tap, 0);
        EXPECT_EQ(events().back()["params"], (json{{label, "collection"}}));
    }

    // Entered from the map, left for a room with no short name.
    global.runCount = 2;
    go(rm_collection);
    // Set by hand before leaving, since the report is written on the way out. The key joins the
    // short names of source and destination with a slash, and here the second is empty.
    global.room_pre = rm_menu_map;
    global.room_next_true = rm_premenu_cards;
    go(rm_premenu_cards);
    EXPECT_EQ(events().back(), ev("collection", {{"_menu_map/", ""}}));
}

TEST_F(HubTest, ProgressStepsAndMenuExit) {
    global.cur_stage = 0;
    go(rm_g2_wash);
    clear();
    // In the wash a repeated step is not reported again: foam once, brush once and the winning
    // call make 3. In the assembly room below, the same step counts each time, so two calls give
    // 2.
    ga_set_progress("foam");
    ga_set_progress("foam");
    ga_set_progress("brush");
    ga_set_progress("brush", true);
    EXPECT_EQ(hub->complete, 1);
    EXPECT_EQ(events().size(), 3u);
    go(rm_g1_assemble);
    clear();
    ga_set_progress("part");
    ga_set_progress("part");
    EXPECT_EQ(events().size(), 2u);

    clear();
    // Twelve seconds become a spent time of 1. The two exits together yield two reports, and
    // parent_corner_tap never appears as an exit.
    hub->timer = 12;
    ga_menu_exit("red_house_tap");
    ga_menu_exit("parent_corner_tap");
    EXPECT_EQ(events(),
              (Events{ev("first_step_all_sessions", {{"main_menu", {{"exit", "red_house_tap"}}}}),
                      ev("first_step_all_sessions", {{"main_menu", {{"spent_time", "1"}}}})}));
    // Without a hub nothing happens.
    rt.instance_destroy(hub);
    // Lets the destruction finish before the file is cleared, so the free functions then find no
    // hub and must return quietly.
    drive.step();
    clear();
    ga_menu_exit("x");
    ga_set_progress("x", true);
    EXPECT_TRUE(events().empty());
}

}  // namespace
}  // namespace wy::game::test
