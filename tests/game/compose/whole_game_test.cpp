// The whole game played by the bot from an empty save folder, as a child meets it: the
// language screen (the chosen language's voice pack fetched from the local pack folder), the
// map, every house of the map order stage by stage to its parade (packs fetched when a house
// needs one), the tutorial house first and the event house; the house that no map slot holds
// is not entered. The bot goes by the room the game is in, as a child would: it taps
// the next unfinished house on the map, the stage to play in the house menu, plays each
// mini-game by touch, waits out the parades and leaves the album and the card rooms.
//
// The same again with racing on, as the remote configuration switches it: alternate stages race
// instead of fuelling, and the seasonal race house on the map leads to seasonal races with the
// pit stop between them.
//
// The test suite plays the tutorial house and the first houses of the map order;
// WY_WHOLE_GAME_HOUSES=all plays every house (scripts/whole_game.sh), =N the first N.
// WY_WHOLE_GAME_GL=1 draws on the GL offscreen renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "game/content/content_tables.h"
#include "game/content/stages.h"
#include "game/core/room_change.h"
#include "game/core/start_stage.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/languages/screen/obj_btn_lang.h"
#include "game/menus/home/obj_btn_home.h"
#include "game/menus/map/obj_menu_map_house.h"
#include "game/menus/next_house/obj_btn_next_prev.h"
#include "game/racing/challenges.h"
#include "game/racing/obj_g6_control.h"
#include "game/workshop/pause/pause_buttons.h"
#include "game/workshop/stage_route.h"
#include "platform/packs/curl_pack_service.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/headless_gl_renderer.h"
#include "tests/support/play_bot.h"
#include "tests/support/stage_player.h"

namespace wy::game::test {
namespace {

namespace fs = std::filesystem;
constexpr int back_key = 8;
constexpr int event_house = 12;
constexpr int slotless_house = 14;  // in no map slot
// The longest a room may keep the bot waiting (a parade is the longest: about a minute).
constexpr int room_frame_limit = 30 * 120;
constexpr int short_run_houses = 3;
// Seasonal races before the map's houses: the pit stop's tutorial follows the first, its
// interstitial the second.
constexpr int seasonal_races = 2;

int env_int(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

class WholeGame : public GameTest {
protected:
    void SetUp() override {
        packs::PackServiceConfig config;
        config.source = packs::default_pack_source(fs::path(WY_PACKS_DIR).parent_path().string());
        config.save_dir = save_dir();
        service = std::make_unique<packs::CurlPackService>(config);
        if (env_int("WY_WHOLE_GAME_GL", 0)) {
            ASSERT_TRUE(gl.start());
        }
    }
    void TearDown() override {
        if (HasFailure()) {
            const std::size_t from = trail.size() > 12 ? trail.size() - 12 : 0;
            for (std::size_t i = from; i < trail.size(); ++i) std::cerr << trail[i] << "\n";
            const auto& lines = rt().log().lines();
            for (std::size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i)
                std::cerr << "  log: " << lines[i] << "\n";
        }
        player.reset();
        bot.reset();
        game.reset();
        gl.reset();
        service.reset();
    }

    void first_start() {
        device.lang = "de";
        start_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            o.platform.packs = service.get();
            if (gl.renderer()) o.platform.renderer = gl.renderer();
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        player = std::make_unique<wy::test::StagePlayer>(*bot);
        ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
    }

    bool finished(int house) const { return get_progress(house) >= get_level_nums(house); }

    // The houses the map offers, in its order, less the coming-soon card.
    std::vector<int> map_houses() const {
        std::vector<int> houses;
        for (int h : global.buildings_order_list) {
            if (h != coming_soon_house) houses.push_back(h);
        }
        return houses;
    }

    // One frame, with a little real time for the pack service's thread.
    void step_waiting(std::chrono::microseconds pause = std::chrono::microseconds(500)) {
        bot->step();
        std::this_thread::sleep_for(pause);
    }

    // The bot's move for the room the game is in; false once `wanted` are all finished and the
    // game rests on the map.
    bool act(const std::vector<int>& wanted) {
        const int room = rt().room();
        if (room == rm_g6_racing && seasonal_done() && wy::test::race_control() &&
            wy::test::race_control()->mode != RaceMode::regular) {
            leave_race_for_the_map();
            return true;
        }
        if (player->play_current_room()) return true;
        switch (room) {
            case rm_langsel:
                if (auto* flag = german_flag()) {
                    bot->tap(*flag);
                }
                step_waiting();
                return true;
            case rm_menu_map: {
                int target = -1;
                if (!seasonal_done() && map_house(seasonal_race_house)) {
                    // Once a stage has cleared the seasonal switch the house races regular
                    // races, which never reach the pit stop.
                    EXPECT_TRUE(global.racing_halloween_on) << "the seasonal switch is off";
                    if (!global.racing_halloween_on) return false;
                    target = seasonal_race_house;
                }
                for (int h : wanted) {
                    if (target >= 0) break;
                    if (!finished(h)) {
                        target = h;
                        break;
                    }
                }
                if (target < 0) return false;
                if (obj_menu_map_house* h = map_house(target)) {
                    const Point at = uncovered_point(*h);
                    bot->tap(at.x, at.y);
                }
                // A house whose pack is missing downloads it first: the bot waits as a child
                // does, in real time, before it taps again.
                for (int i = 0; i < 600 && rt().room() == rm_menu_map; ++i) {
                    step_waiting(std::chrono::milliseconds(5));
                }
                return true;
            }
            case rm_menu:
                if (auto* card = rt().first<obj_btn_next_prev>()) {
                    ++cards_seen;
                    bot->tap(*card);
                } else if (finished(global.cur_house)) {
                    bot->driver().key_press(back_key);
                } else {
                    bot->tap(512, 162);  // the centred stage is the one to play
                }
                for (int i = 0; i < 30 && rt().room() == rm_menu; ++i) step_waiting();
                return true;
            case rm_collection:
                ++album_visits;
                bot->driver().key_press(back_key);
                for (int i = 0; i < 30 && rt().room() == rm_collection; ++i) step_waiting();
                return true;
            default:
                step_waiting();
                return true;
        }
    }

    // A point of the house's picture that no other house on the map covers: the first map
    // house stands partly in front of the seasonal one.
    Point uncovered_point(const obj_menu_map_house& house) {
        auto open = [&](double px, double py) {
            if (!house.contains(px, py)) return false;
            for (obj_menu_map_house* other : rt().all<obj_menu_map_house>()) {
                if (other != &house && other->contains(px, py)) return false;
            }
            return true;
        };
        for (double r = 0; r <= 240; r += 8) {
            for (double a = 0; a < 6.283; a += 0.2) {
                const double px = house.x + r * std::cos(a), py = house.y + r * std::sin(a);
                if (open(px, py)) return {px, py};
            }
        }
        return {house.x, house.y};
    }

    // The seasonal races wanted are played: each ended at the pit stop.
    bool seasonal_done() const {
        const auto& rooms = player->played();
        return !seasonal ||
               std::count(rooms.begin(), rooms.end(), rm_g6_pit_stop) >= seasonal_races;
    }

    // The child pauses the race and goes home from the pause room.
    void leave_race_for_the_map() {
        ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_btnHome>() != nullptr; }, 60));
        bot->tap(*rt().first<obj_btnHome>());
        ASSERT_TRUE(bot->wait_room(rm_pause, 60));
        ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_btnPHome>() != nullptr; }, 60));
        bot->tap(*rt().first<obj_btnPHome>());
        ASSERT_TRUE(bot->wait_room(rm_menu_map, 120));
    }

    obj_btn_lang* german_flag() {
        for (obj_btn_lang* f : rt().all<obj_btn_lang>()) {
            if (f->loc == "de") return f;
        }
        return nullptr;
    }
    obj_menu_map_house* map_house(int house) {
        for (auto* h : rt().all<obj_menu_map_house>()) {
            if (h->house == house) return h;
        }
        return nullptr;
    }

    // Plays until every house of `wanted` is finished and the game is back on the map; fails
    // on a room that keeps the bot longer than the limit.
    void play_to_the_end(const std::vector<int>& wanted) {
        int room = -1, since = 0, last_stage = -1;
        for (int moves = 0; moves < 200000; ++moves) {
            if (rt().room() != room || global.cur_stage != last_stage) {
                room = rt().room();
                last_stage = global.cur_stage;
                since = rt().frame();
                trail.push_back(std::string(room_name(room)) + " " +
                                std::to_string(global.cur_house) + ":" +
                                std::to_string(global.cur_stage));
            }
            ASSERT_LT(rt().frame() - since, room_frame_limit)
                << "stuck in " << room_name(room) << " at house " << global.cur_house << " stage "
                << global.cur_stage;
            ASSERT_FALSE(HasFatalFailure());
            if (!act(wanted)) return;
        }
        FAIL() << "the bot ran out of moves";
    }

    void play_every_house(const std::function<void()>& after_tutorial = {},
                          bool event_house_on = true);

    std::unique_ptr<packs::CurlPackService> service;
    wy::test::HeadlessGlRenderer gl;
    std::unique_ptr<wy::test::PlayBot> bot;
    std::unique_ptr<wy::test::StagePlayer> player;
    bool seasonal = false;  // the seasonal race house is played before the map's houses
    int cards_seen = 0, album_visits = 0;
    std::vector<std::string> trail;  // the rooms the bot went through, with house and stage
};

// The houses to play after the tutorial house, in map order: the first short_run_houses,
// WY_WHOLE_GAME_HOUSES of them, or all.
std::vector<int> wanted_houses(const std::vector<int>& map_order) {
    const char* houses = std::getenv("WY_WHOLE_GAME_HOUSES");
    const int limit = !houses || !*houses            ? short_run_houses
                      : std::string(houses) == "all" ? 1000
                                                     : std::atoi(houses);
    std::vector<int> wanted;
    for (int h : map_order) {
        if (h != tutorial_house && static_cast<int>(wanted.size()) < limit) wanted.push_back(h);
    }
    return wanted;
}

// From a first start with the tutorial switched on as remote configuration does, and (with
// `event_house_on`) the event house's slot, which this build keeps off, switched on so the New
// Year house is played too: the tutorial house, then the map order; checks the save at the end.
// `after_tutorial` runs between the tutorial house and the map order.
void WholeGame::play_every_house(const std::function<void()>& after_tutorial, bool event_house_on) {
    global.is_tutorial_on = 1;
    global.first_tutor = 1;
    global.events_numb = event_house_on ? 1 : 0;

    // The tutorial house first, then the map order.
    ASSERT_NO_FATAL_FAILURE(play_to_the_end({tutorial_house}));
    ASSERT_TRUE(finished(tutorial_house));
    EXPECT_EQ(global.first_tutor, 0);
    EXPECT_EQ(bot->settings().read_string("main", "lang", ""), "de");
    if (after_tutorial) after_tutorial();

    const std::vector<int> wanted = wanted_houses(map_houses());
    ASSERT_NO_FATAL_FAILURE(play_to_the_end(wanted));
    for (int h : wanted) EXPECT_TRUE(finished(h)) << "house " << h;

    const std::vector<int> order = map_houses();
    if (std::all_of(order.begin(), order.end(), [&](int h) {
            return h == tutorial_house ||
                   std::find(wanted.begin(), wanted.end(), h) != wanted.end();
        })) {
        if (event_house_on) {
            EXPECT_TRUE(finished(event_house));
        }
        // The house in no map slot counts as not included: its stage entry leads to the map.
        start_stage(slotless_house, 0);
        bot->step(60);
        const auto& lines = rt().log().lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("enterin in house = 14 thats not downloaded") != std::string::npos;
        }));
        EXPECT_EQ(rt().room(), rm_menu_map);
        EXPECT_FALSE(finished(slotless_house));
        EXPECT_GT(cards_seen, 0);
    }

    // What the save says at the end.
    const nlohmann::json progress = bot->player_map();
    for (int h : wanted) {
        EXPECT_EQ(progress.value(std::to_string(h), 0), get_level_nums(h)) << "house " << h;
    }
    for (const std::string& line : rt().log().lines()) {
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    }
}

TEST_F(WholeGame, EveryHouseFromAFirstStart) {
    first_start();
    ASSERT_NO_FATAL_FAILURE(play_every_house());
    EXPECT_EQ(std::count(player->played().begin(), player->played().end(), rm_g6_racing), 0);
}

TEST_F(WholeGame, EveryHouseWithRacingOn) {
    first_start();
    // The racing keys of the remote configuration, in a region of the Halloween season, as a
    // start applies them. They come after the tutorial house: any stage's assemble room clears
    // the seasonal switch for the rest of the run. The event house's slot stays off, as this
    // build ships it: the first map slot is where the seasonal house stands, and its house
    // would stand in front of it.
    ASSERT_NO_FATAL_FAILURE(play_every_house(
        [&] {
            global.racing_regular_on = 1;
            global.racing_sesonal = "halloween";
            global.racing_halloween_on = 1;
            seasonal = true;
            // The map laid out again, as at that start, with the seasonal house.
            room_goto_f(rm_menu_map);
            ASSERT_TRUE(
                bot->wait_until([&] { return map_house(seasonal_race_house) != nullptr; }, 120));
        },
        false));

    const std::vector<int>& rooms = player->played();
    EXPECT_EQ(std::count(rooms.begin(), rooms.end(), rm_g6_pit_stop), seasonal_races);
    // Every racing stage of the houses played raced instead of fuelling.
    int racing_stages = 0;
    for (int h : wanted_houses(map_houses())) {
        for (int stage = 0; stage < get_level_nums(h); ++stage)
            racing_stages += stage_route(h, stage) == StageRoute::race_wash ? 1 : 0;
    }
    EXPECT_GT(racing_stages, 0);
    EXPECT_EQ(std::count(rooms.begin(), rooms.end(), rm_g6_racing), racing_stages + seasonal_races);
    EXPECT_EQ(bot->player_map().value("racing_pitstop_tutorial_progress", ""), "3");
}

}  // namespace
}  // namespace wy::game::test
