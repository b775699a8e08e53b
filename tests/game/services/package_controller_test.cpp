// The package controller in a whole game on the built asset tree: remote configuration fetched
// from the services tool's route (scripted here) and applied at its steps, hostile values, the
// A/B sections written once, the standard rate-us prompt, the other platform's racing keys, the
// room tracking and the developer key.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/fake_network.h"
#include "engine/services/remote_config.h"
#include "game/compose/subsystems.h"
#include "game/core/game.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/services/ab_tests/ab_tests.h"
#include "game/services/package_controller.h"
#include "game/services/remote_config/remote_keys.h"
#include "platform/services/http_remote_config.h"
#include "tests/game/core/game_fixture.h"
#include "tests/game/services/scripted_remote_config.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

using nlohmann::json;

constexpr const char* route = "http://127.0.0.1:8080/remote_config.json";

// The package dialogs asked for, in order; none is built.
std::vector<std::string> dialogs_asked;
// Returning false tells the caller that no dialog was built, which the controller logs as "none to
// open". The tests can thus see what was asked for without a dialog on the screen.
bool record_dialog(const std::string& config) {
    dialogs_asked.push_back(config);
    return false;
}
// The hook gets a free function, which cannot reach the fixture, so the names go to the file's own
// list and start() empties it.
void record_dialogs(GameSetup& setup) { setup.hooks().open_package_dialog = &record_dialog; }

class PackageController : public GameTest {
protected:
    // A save with English chosen, on its `run`th start.
    void write_save(int run) {
        // The start itself adds one to the stored count, so the file holds one less: for run 3 it
        // says 2 and global.runCount then reads 3.
        write_settings("[main]\nlang=en\n[rate]\nrunCnt=" + std::to_string(run - 1) + "\n");
        write_map("loaded_pack.map", {{"voice_en", 1}});
    }
    // Starts the game with the remote configuration; `before_start` runs on the fresh state.
    void start(RemoteConfig* remote, bool dev = false,
               const std::function<void()>& before_start = {}) {
        dialogs_asked.clear();
        make_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            o.runtime.dev = dev;
            o.platform.services.remote_config = remote;
            o.subsystems.push_back({"test_dialogs", &record_dialogs});
        });
        // This has to run between make_game and game->start(). A value such as apk_os_version
        // decides which controller the start creates, so setting it later would come too late.
        if (before_start) before_start();
        game->start();
        bot = std::make_unique<wy::test::PlayBot>(rt());
    }
    std::unique_ptr<services::HttpRemoteConfig> http_remote() {
        return std::make_unique<services::HttpRemoteConfig>(
            rc_network, services::HttpRemoteConfigOptions{.url = route, .save_dir = save_dir()});
    }
    // Finds whichever of the two controllers this game runs, by object name because they are
    // separate types. The result is null when neither exists, so tests assert it before relying on
    // it.
    Instance* controller() {
        for (Instance* i : rt().all_instances()) {
            if (i->object_name() == "obj_QIB_andr" || i->object_name() == "obj_QIB") return i;
        }
        return nullptr;
    }
    int count_events(const std::string& name) const {
        int n = 0;
        // An entry without an "event" field counts as an empty name instead of throwing, and the
        // comparison adds 0 or 1.
        for (const json& e : analytics()) n += e.value("event", "") == name;
        return n;
    }
    std::vector<json> events_named(const std::string& name) const {
        std::vector<json> out;
        for (const json& e : analytics()) {
            if (e.value("event", "") == name) out.push_back(e["params"]);
        }
        return out;
    }
    // Steps until the route was asked and answers it.
    void answer_route(const std::string& body, long status = 200) {
        // The request goes out some steps after the start. Until then find() gives null, and the
        // assertion leaves the helper before the reply would use it.
        ASSERT_TRUE(
            bot->wait_until([&] { return rc_network.find("remote_config") != nullptr; }, 10));
        rc_network.reply(rc_network.find("remote_config")->id, body, status);
    }

    FakeNetwork rc_network;
    std::unique_ptr<wy::test::PlayBot> bot;
};

TEST_F(PackageController, FirstRunAppliesTheRouteAtItsStepsAndWritesTheTestsOnce) {
    auto remote = http_remote();
    // No save is written first, so this is run 1 with no previous room.
    start(remote.get());
    ASSERT_NE(controller(), nullptr);
    EXPECT_EQ(global.room_pre, noone);
    EXPECT_EQ(global.runCount, 1);
    // The first apply comes two steps after the start, on the defaults.
    EXPECT_EQ(global.static_promo_enable, 1);
    bot->step(1);
    EXPECT_EQ(global.static_promo_enable, 1);
    // The switch starts at 1 and its default is 0, so the drop from 1 to 0 shows the very step in
    // which the defaults are applied.
    bot->step(1);
    EXPECT_EQ(global.static_promo_enable, 0);

    // The answer mixes numbers with a boolean and carries a key the game does not know, which must
    // not disturb the others.
    answer_route(R"({"banner_enable":1,"banner_in_assemble":true,"collection_on":1,
                     "static_promo_enable":1,"ab_test_collection_banner":1,"ab_test_menu":1,
                     "unknown_key":5})");
    // The defaults left the switch at 0, so its return to 1 marks the step of the fetch report.
    // The steps below are counted from there: the report's own step is the first, the next still
    // shows no banner, and the third applies the rest.
    ASSERT_TRUE(bot->wait_until([&] { return global.static_promo_enable == 1; }, 5));
    // The fetch report copies the promotion switch at once and applies the rest 3 steps later,
    // the report's own step being the first.
    EXPECT_EQ(global.is_ads_banner, 0);
    bot->step(1);
    EXPECT_EQ(global.is_ads_banner, 0);
    bot->step(1);
    EXPECT_EQ(global.is_ads_banner, 1);
    EXPECT_EQ(global.ads_banner_list, std::vector<int>{rm_g1_assemble});

    files::IniFile ini = settings();
    EXPECT_EQ(ini.read_string("rate", "newUser1", ""), "true");
    EXPECT_EQ(ini.read_string("ab_test_collection_1", "type", ""), "1");
    // The groups are drawn, so only their range can be checked. The fallback of -1 lies outside
    // it, which makes a missing entry fail as well. The values read here are kept to compare with
    // the log and with the second apply.
    int group = static_cast<int>(ini.read_real("ab_test_collection_1", "group", -1));
    EXPECT_GE(group, 1);
    EXPECT_LE(group, 12);
    int menu_group = static_cast<int>(ini.read_real("ab_test_menu", "group", -1));
    EXPECT_GE(menu_group, 1);
    EXPECT_LE(menu_group, 10);
    EXPECT_EQ(global.ab_test_menu_group, menu_group);
    EXPECT_EQ(count_events("ab_test_data") > 0, true);
    std::vector<json> switches;
    for (const json& p : events_named("ab_test_data")) {
        // Several events share this name, so the one about the switch is picked by searching the
        // parameters as text, wherever in them the word stands. It must have been sent exactly
        // once.
        if (p.dump().find("test_switch") != std::string::npos) switches.push_back(p);
    }
    EXPECT_EQ(switches.size(), 1u);
    EXPECT_TRUE(logged("ab_test group = " + std::to_string(group)));
    EXPECT_TRUE(logged("ab_test_menu group = " + std::to_string(menu_group)));

    // A second apply in the same run draws nothing new and reports under the same groups.
    controller()->alarm[obj_QIB_andr::apply_remote_config_alarm] = 1;
    // An alarm set to 1 fires in the next step, so this single step runs the whole second apply.
    bot->step(1);
    EXPECT_EQ(settings().read_real("ab_test_menu", "group", -1), menu_group);
    EXPECT_EQ(settings().read_real("ab_test_collection_1", "group", -1), group);
    EXPECT_EQ(global.ab_test_menu_group, menu_group);
}

TEST_F(PackageController, FailedOrGarbageAnswersLeaveTheDefaults) {
    struct Case {
        const char* name;
        const char* body;
        long status;
    };
    // The cases fail at different depths: a good body under an error status, a body that does not
    // parse, known keys with texts for values, and valid JSON that is not an object.
    for (const Case& c :
         {Case{"server error", R"({"collection_on":1})", 500}, Case{"no JSON", "<html>oops", 200},
          Case{"texts", R"({"collection_on":"on","banner_enable":"yes"})", 200},
          Case{"no object", "[1,2,3]", 200}}) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty save and a new network. Sections left by an earlier case would
        // spoil the checks below, and an old request could be found in place of the new one.
        std::filesystem::remove_all(save_dir());
        rc_network = FakeNetwork();
        auto remote = http_remote();
        start(remote.get());
        answer_route(c.body, c.status);
        bot->step(10);
        EXPECT_EQ(global.collection_on, 0);
        EXPECT_EQ(global.is_ads_banner, 0);
        EXPECT_EQ(global.static_promo_enable, 0);
        // A run that stays on the defaults joins no test, so it must leave neither a section nor
        // the new-user mark in the settings, and send no test event.
        EXPECT_FALSE(settings().section_exists("ab_test_collection_1"));
        EXPECT_FALSE(settings().key_exists("rate", "newUser1"));
        EXPECT_EQ(count_events("ab_test_data"), 0);
    }
}

TEST_F(PackageController, HostileValuesGiveEachKeyItsDefault) {
    const double inf = std::numeric_limits<double>::infinity();
    // Not a number, both infinities, a value far beyond the integers, a negative one and a
    // fraction: each goes to every key of the table at once, and none may be rounded or clamped
    // into use.
    for (double hostile : {std::nan(""), inf, -inf, 1e300, -1.0, 0.5}) {
        SCOPED_TRACE(hostile);
        std::filesystem::remove_all(save_dir());
        ScriptedRemoteConfig remote;
        for (const RemoteKey& k : andr_remote_keys()) remote.values[k.key] = hostile;
        start(&remote);
        bot->step(10);
        EXPECT_EQ(global.collection_on, 0);
        EXPECT_EQ(global.static_promo_enable, 0);
        EXPECT_EQ(global.is_tutorial_on, 0);
        EXPECT_EQ(global.ab_test_type, 0);
        EXPECT_EQ(global.ab_test_menu, 0);
        EXPECT_FALSE(settings().section_exists("ab_test_menu"));
        // The globals above cover just some of the keys. Calling the check directly covers the
        // whole table, and the message names the key that failed.
        for (const RemoteKey& k : andr_remote_keys())
            EXPECT_EQ(checked_remote_value(k, hostile), k.def) << k.key;
    }
}

TEST_F(PackageController, ThirdStartPromptsOnTheMapAndTheFourthDoesNot) {
    for (int run : {3, 4}) {
        SCOPED_TRACE(run);
        std::filesystem::remove_all(save_dir());
        write_save(run);
        start(nullptr);
        ASSERT_TRUE(bot->wait_room(rm_menu_map, 600)) << rt().room();
        EXPECT_EQ(global.runCount, run);
        // The prompt is due in the 33rd step after the map is reached, so 32 steps must send
        // nothing and one more must send it.
        bot->step(32);
        EXPECT_EQ(count_events("rate_us_data"), 0);
        bot->step(1);
        std::vector<json> sent = events_named("rate_us_data");
        if (run == 3) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_NE(sent[0].dump().find("main_menu_standard"), std::string::npos) << sent[0];
            EXPECT_NE(sent[0].dump().find("session_3"), std::string::npos) << sent[0];
            EXPECT_EQ(dialogs_asked, std::vector<std::string>{"RATE_US"});
            // No dialog was built, which the controller logs.
            EXPECT_TRUE(logged("package dialog RATE_US: none to open"));
        } else {
            // The extra steps show that the fourth start does not merely prompt later.
            bot->step(60);
            EXPECT_TRUE(events_named("rate_us_data").empty());
            EXPECT_TRUE(dialogs_asked.empty());
        }
    }
}

TEST_F(PackageController, OtherPlatformSwitchesRacingOnByRegion) {
    struct Case {
        const char* region;
        int india, halloween;
        const char* season;
    };
    // Both cases get the same remote values, so the region alone decides: IN gives the India
    // racing with "diwali", DE gives Halloween.
    for (const Case& c : {Case{"IN", 1, 0, "diwali"}, Case{"DE", 0, 1, "halloween"}}) {
        SCOPED_TRACE(c.region);
        std::filesystem::remove_all(save_dir());
        ScriptedRemoteConfig remote;
        remote.values = {{"racing_season_on", 1}, {"racing_regular_on", 1}, {"collection_on", 1}};
        // This value makes the start create obj_QIB in place of obj_QIB_andr.
        start(&remote, false, [] { global.apk_os_version = 1; });
        ASSERT_NE(controller(), nullptr);
        EXPECT_EQ(controller()->object_name(), "obj_QIB");
        bot->step(8);
        // Applied again once the region is known.
        global.region = c.region;
        controller()->alarm[obj_QIB::apply_remote_config_alarm] = 1;
        bot->step(1);
        EXPECT_EQ(global.racing_regular_on, 1);
        EXPECT_EQ(global.racing_india_on, c.india);
        EXPECT_EQ(global.racing_halloween_on, c.halloween);
        EXPECT_EQ(global.racing_sesonal, c.season);
        EXPECT_EQ(global.collection_on, 1);
        EXPECT_TRUE(logged("remote social"));
    }
}

TEST_F(PackageController, OtherPlatformRetriesAFailedFetchEveryFiveSeconds) {
    // Without a remote configuration the fetch fails straight away, which sets the retry alarm.
    start(nullptr, false, [] { global.apk_os_version = 1; });
    Instance* qib = controller();
    ASSERT_NE(qib, nullptr);
    bot->step(1);
    // The alarm may already have counted down once in this step, hence the allowance of one.
    EXPECT_GE(qib->alarm[obj_QIB::remote_config_again_alarm], obj_QIB::retry_steps - 1);
    // One step more than the wait is enough for the alarm to run out and be set again. Without a
    // new retry it would have run down, so a value close to retry_steps proves the second failure.
    bot->step(obj_QIB::retry_steps + 1);
    // The retry fetches again, which fails again and is retried again.
    EXPECT_GT(qib->alarm[obj_QIB::remote_config_again_alarm], obj_QIB::retry_steps - 5);
}

TEST_F(PackageController, RoomTrackingAndTheLateFetchKeepTheHouse) {
    ScriptedRemoteConfig remote;
    // The second start has a language chosen, so the game goes to the map.
    write_save(2);
    start(&remote);
    auto* qib = rt().first<obj_QIB_andr>();
    ASSERT_NE(qib, nullptr);
    EXPECT_EQ(global.room_next_true, noone);
    ASSERT_TRUE(bot->wait_room(rm_menu_map, 600));
    // The global and the controller's own field must both name the room just left.
    EXPECT_EQ(global.room_pre, rm_start);
    EXPECT_EQ(qib->room_pre, rm_start);

    // A late fetch switching the tutorial house on rebuilds the order; the house stays.
    global.cur_house = 5;
    remote.values["tutorial_enable"] = 1;
    rt().services().remote_config().fetch("", 0);
    // Six steps leave room for the fetch report and for the apply that follows it with a delay.
    bot->step(6);
    EXPECT_EQ(global.is_tutorial_on, 1);
    EXPECT_EQ(global.cur_house, 5);

    // The parent corner's text images go with its room end.
    qib->user_event(obj_QIB_andr::reset_parent_corner_page_event);
    EXPECT_EQ(qib->room_config, obj_QIB_andr::default_page);
    room_goto_f(rm_parental_d);
    ASSERT_TRUE(bot->wait_room(rm_parental_d, 120));
    // The ids are made up, since only the emptying of the list is checked. They are set after the
    // room is entered, so that leaving it is what clears them.
    qib->spr_text = {12345, 12346};
    room_goto_f(rm_menu_map);
    ASSERT_TRUE(bot->wait_room(rm_menu_map, 120));
    EXPECT_TRUE(qib->spr_text.empty());
    EXPECT_EQ(global.room_pre, rm_parental_d);
}

TEST_F(PackageController, ResumeTurnsPowerSavingOff) {
    start(nullptr);
    bot->step(2);
    // Power saving is switched on after the start has settled, so that only the resume can turn it
    // off. The event is queued and needs the following step to be delivered.
    device.set_power_saving(true);
    rt().post_async(resume_event());
    bot->step(1);
    EXPECT_FALSE(device.power_saving());
}

TEST_F(PackageController, DeveloperKeyCyclesTheDialogsOnlyWithDev) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        start(nullptr, dev);
        bot->step(2);
        // Three presses show the cycle: two different dialogs, then the first again. The same
        // presses without dev must ask for nothing.
        for (int i = 0; i < 3; ++i) controller()->key_press(123);
        if (dev) {
            EXPECT_EQ(dialogs_asked, (std::vector<std::string>{
                                         "RATE_US", "dlg7_6_internet_fail_andr", "RATE_US"}));
        } else {
            EXPECT_TRUE(dialogs_asked.empty());
        }
    }
}

TEST(NewYearTest, GroupsAreDrawnUpToTheEndOfTheDraw) {
    auto local = [](int day, int h, int m, int s) {
        std::tm t{};
        t.tm_year = 2021 - 1900;
        t.tm_mon = 11;
        t.tm_mday = day;
        t.tm_hour = h;
        t.tm_min = m;
        t.tm_sec = s;
        // The negative value lets mktime work out daylight saving itself. It reads the fields as
        // local time, with months counted from 0 and years from 1900.
        t.tm_isdst = -1;
        return std::mktime(&t);
    };
    EXPECT_TRUE(new_year_draw_open(local(8, 23, 59, 59)));
    // One second past midnight is still open, and the next second is closed.
    EXPECT_TRUE(new_year_draw_open(local(9, 0, 0, 1)));
    EXPECT_FALSE(new_year_draw_open(local(9, 0, 0, 2)));
}

}  // namespace
}  // namespace wy::game::test
