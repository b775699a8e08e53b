// The start room: the splash, the region lookup, the voice-pack check and the routing to the
// first screen with its delays.
#include <gtest/gtest.h>

#include "game/core/start_room.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/languages/screen/obj_loc_man.h"
#include "game/services/analytics_object.h"
#include "game/services/package_controller.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game::test {
namespace {

using nlohmann::json;

// Entries are laid over a base in which voice_en is present, so a test with lang=en passes the
// voice check. A test that writes no pack map at all loses its language, as
// FreshPackMapAsksForTheLanguage shows.
json packs_with(std::initializer_list<std::pair<const char*, int>> entries) {
    json map = {{"house", 0}, {"hospital", 0}, {"voice_en", 1}};
    for (const auto& [key, value] : entries) map[key] = value;
    return map;
}

// Stored files, network and device are set up first, then the game is started, then the splash is
// played; start-up reads the files, so later writes would come too late.
class StartRoomTest : public GameTest {
protected:
    // The game registers every object class at start, so the manager is always findable by
    // name; registering it here keeps each test independent of which tests ran before.
    StartRoomTest() { object_of<obj_loc_man>(); }

    // Plays the splash to its end.
    obj_start& play_splash() {
        // Stops on the first step at which anim_end is 1, so that routing_delay counts from
        // exactly there.
        EXPECT_TRUE(Driver(rt()).run_until(
            [&] {
                auto* s = rt().first<obj_start>();
                return s && s->anim_end == 1;
            },
            200));
        return *rt().first<obj_start>();
    }
    // Frames from the end of the splash until the room changes.
    int routing_delay() {
        play_splash();
        // Counting begins with the first step after the splash, so 30 means a room change on the
        // thirtieth step, one second later. A result of -1 means the start room was kept for 200
        // steps, which the online voice-pack row expects.
        for (int frames = 1; frames <= 200; ++frames) {
            step();
            if (rt().room() != rm_start) return frames;
        }
        return -1;
    }
};

TEST_F(StartRoomTest, RoutesToTheFirstScreen) {
    struct Case {
        const char* name;
        const char* ini;
        json progress;
        int room, house, stage;
    };
    // House 3 has 12 stages: a stored 4 resumes at stage 4, while 12 means finished, so the stage
    // comes from 3_ext and is 5. The values 2.5, 99, abc, 1e300 and nan name no house and leave 0.
    // House 12 stays the current house but still leads to the map.
    const Case cases[] = {
        {"no language", "", {}, rm_langsel, 0, 0},
        {"no house played", "[main]\nlang=en\n", {}, rm_menu_map, 0, 0},
        {"house 0 counts as none",
         "[main]\nlang=en\n[game]\nlast_house=0\n",
         {},
         rm_menu_map,
         0,
         0},
        {"tutorial house", "[main]\nlang=en\n[game]\nlast_house=13\n", {}, rm_menu_map, 0, 0},
        {"house in progress", "[main]\nlang=en\n[game]\nlast_house=3\n", {{"3", 4}}, rm_menu, 3, 4},
        {"finished house replays",
         "[main]\nlang=en\n[game]\nlast_house=3\n",
         {{"3", 12}, {"3_ext", 5}},
         rm_menu,
         3,
         5},
        {"house off the map", "[main]\nlang=en\n[game]\nlast_house=12\n", {}, rm_menu_map, 12, 0},
        {"not a whole number", "[main]\nlang=en\n[game]\nlast_house=2.5\n", {}, rm_menu_map, 0, 0},
        {"no such house", "[main]\nlang=en\n[game]\nlast_house=99\n", {}, rm_menu_map, 0, 0},
        {"not a number", "[main]\nlang=en\n[game]\nlast_house=abc\n", {}, rm_menu_map, 0, 0},
        {"out of range", "[main]\nlang=en\n[game]\nlast_house=1e300\n", {}, rm_menu_map, 0, 0},
        {"not finite", "[main]\nlang=en\n[game]\nlast_house=nan\n", {}, rm_menu_map, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_settings(c.ini);
        write_map("loaded_pack.map", packs_with({}));
        // A row written with {} holds a null value, so it starts without any player.map.
        if (!c.progress.is_null()) write_map("player.map", c.progress);
        start_game();
        int delay = routing_delay();
        EXPECT_EQ(delay, 30);  // no region address: the lookup fails, so 1 s
        EXPECT_EQ(rt().room(), c.room);
        EXPECT_EQ(global.cur_house, c.house);
        EXPECT_EQ(global.cur_stage, c.stage);
        EXPECT_EQ(global.after_update, 0);  // no voice pack is checked without a language
        // The game is dropped before its file is removed, so it can't save progress that the next
        // row would then read.
        game.reset();
        std::filesystem::remove(save_file("player.map"));
    }
}

TEST_F(StartRoomTest, RegionDecidesTheDelay) {
    struct Case {
        const char* name;
        std::function<void(FakeNetwork&, int)> answer;
        Value region;
        int delay;
    };
    // An answer is trimmed and put in capitals, so "de\n" becomes "DE". Only a failed lookup
    // shortens the delay, to 30 steps or one second, and stores -1; an answer and silence both
    // take 90 steps, and silence leaves the region empty.
    const Case cases[] = {
        {"answered", [](FakeNetwork& n, int id) { n.reply(id, "de\n"); }, "DE", 90},
        {"failed", [](FakeNetwork& n, int id) { n.fail(id); }, -1, 30},
        {"never answers", [](FakeNetwork&, int) {}, "", 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_settings("[main]\nlang=en\n");
        write_map("loaded_pack.map", packs_with({}));
        start_game([](GameOptions& o) { o.ip_location_url = "http://geo.test/country"; });
        // The lookup is sent during start-up, so the request can be found and answered before the
        // first step.
        const FakeNetwork::Request* request = network.find("geo.test");
        ASSERT_NE(request, nullptr);
        c.answer(network, request->id);
        EXPECT_EQ(routing_delay(), c.delay);
        EXPECT_EQ(global.region, c.region);
        EXPECT_EQ(rt().room(), rm_menu_map);
        game.reset();
        // Forgets this row's request, so that find returns the one of the next start.
        network = FakeNetwork();
    }
}

TEST_F(StartRoomTest, RoutingStartsTheHeartbeatAndTheAbMap) {
    write_settings("[main]\nlang=en\n");
    write_map("loaded_pack.map", packs_with({}));
    start_game();
    ASSERT_NE(rt().first<obj_QIB_andr>(), nullptr);
    // Set after start-up but before the splash ends, because routing reads it only when it picks
    // the room; it turns the plain map into the blurred one.
    global.ab_test_menu = 1;
    routing_delay();
    EXPECT_EQ(rt().room(), rm_menu_map_blur);
    auto* analytics = rt().first<obj_analytics>();
    ASSERT_NE(analytics, nullptr);
    // Stepping stops at the room change, so the alarm still holds its full ten seconds, 300 steps.
    EXPECT_EQ(analytics->alarm[obj_analytics::tick_total], 10 * Runtime::fps);
}

TEST_F(StartRoomTest, FreshPackMapAsksForTheLanguage) {
    write_settings("[main]\nlang=en\n");
    // No pack map was written, so the stored language en is dropped in favour of XX and the
    // language screen opens.
    start_game();
    routing_delay();
    EXPECT_EQ(global.current_mod, "XX");
    EXPECT_EQ(rt().room(), rm_langsel);
}

TEST_F(StartRoomTest, MissingVoicePackOfTheLanguage) {
    struct Case {
        const char* name;
        bool online;
        const char* platform;
        int room;  // -1: the language manager keeps the start room
        int after_update;
        const char* language;
    };
    const Case cases[] = {
        {"online", true, "android", -1, 1, "de"},
        {"offline", false, "android", rm_langsel, 1, "XX"},
        {"iOS skips the check", true, "ios", rm_menu_map, 0, "de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_settings("[main]\nlang=de\n");
        // The map records voice_de, but no such pack is ready, so the check finds it missing.
        // Online the language manager stays in the start room and keeps de; offline the language
        // falls back to XX and its screen opens. On iOS the recorded value is enough.
        write_map("loaded_pack.map", packs_with({{"voice_de", 1}}));
        packs.set_reachable(c.online);
        device.platform_name = c.platform;
        start_game();
        int delay = routing_delay();
        EXPECT_EQ(global.after_update, c.after_update);
        EXPECT_EQ(global.current_mod, c.language);
        if (c.room < 0) {
            EXPECT_EQ(delay, -1);
            EXPECT_EQ(rt().room(), rm_start);
            EXPECT_NE(rt().first<obj_loc_man>(), nullptr);
        } else {
            EXPECT_EQ(rt().room(), c.room);
        }
        game.reset();
    }
}

TEST_F(StartRoomTest, VoiceSweepTouchesOnlyVoicePacks) {
    write_settings("[main]\nlang=en\n");
    write_map(
        "loaded_pack.map",
        packs_with({{"voice_de", 1}, {"voice_ru", 1}, {"voice_fr", 1}, {"house/pack_forge", 1}}));
    // One voice pack for each outcome: de has a folder but is not ready, ru has a folder and is
    // ready, fr has no folder. The house pack looks just like de, so it would drop to 0 if the
    // sweep took it in.
    for (const char* folder : {"voice_de", "voice_ru", "house/pack_forge"}) {
        std::filesystem::create_directories(save_file(folder));
    }
    packs.make_ready("voice_ru");
    start_game();
    // Clear the include flags that the marking addresses (index = house id) while the splash
    // plays, so that only the marking can set them again.
    step(obj_start::splash_steps / 2);
    // Guards the timing of the test: after the splash the marking would already have run, and the
    // flags cleared below would stay 0.
    ASSERT_EQ(rt().first<obj_start>()->anim_end, 0);
    global.include_build[5] = 0;  // forge: its pack is present
    global.include_build[7] = 0;  // hospital: its pack is not
    play_splash();
    EXPECT_EQ(global.loaded_pack["voice_de"], 0);          // folder there, sound folder not ready
    EXPECT_EQ(global.loaded_pack["voice_ru"], 1);          // ready
    EXPECT_EQ(global.loaded_pack["voice_fr"], 1);          // no folder
    EXPECT_EQ(global.loaded_pack["house/pack_forge"], 1);  // a house pack is never swept
    EXPECT_EQ(global.include_build[5], 1);
    EXPECT_EQ(global.include_build[7], 0);
}

TEST_F(StartRoomTest, HeadlessRunPlaysTheSplashAndRoutes) {
    // Platform services are left at their defaults and the pack source is null, so start-up and
    // routing have to get by without them and still reach the language screen.
    start_game([](GameOptions& o) {
        o.platform = {};
        o.platform.packs = nullptr;
    });
    EXPECT_EQ(rt().room(), rm_start);
    EXPECT_EQ(rt().room_get_name(rt().room()), "rm_start");
    Driver(rt()).run_until([&] { return rt().room() != rm_start; }, 200);
    EXPECT_EQ(rt().room(), rm_langsel);
    for (const char* line :
         {"startupSet", "BEGIN TEST:", "END TEST", "<<startupset global.current_mod = XX",
          "room_goto_f room=rm_langsel"}) {
        EXPECT_TRUE(logged(line)) << line;
    }
    EXPECT_NE(rt().first<obj_QIB_andr>(), nullptr);
}

}  // namespace
}  // namespace wy::game::test
