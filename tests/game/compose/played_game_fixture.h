#pragma once
// A game on the GL renderer and the built asset tree, started from the save of a child who has
// played a while, with a bot that plays it with random fingers: taps, drags, several fingers
// at once and back-key presses, all drawn from a seed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/net/network.h"
#include "engine/packs/fake_pack_service.h"
#include "engine/runtime/runtime.h"
#include "game/core/state/room_table.h"
#include "game/menus/map/obj_exit.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/headless_gl_renderer.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {

// The pack service of a device without a connection: every download it is asked for ends in
// an error at once, as a failed connection ends it.
class OfflinePackService : public FakePackService {
public:
    PackDownload start_download(const std::string& request) override {
        PackDownload download = FakePackService::start_download(request);
        send_error(download.request);
        return download;
    }
    bool reachable() const override { return false; }
};

class PlayedGameTest : public GameTest {
protected:
    static constexpr int back_key = 8;

    void SetUp() override { ASSERT_TRUE(gl.start()); }
    void TearDown() override {
        close_game();
        gl.reset();
    }

    // English chosen (unless `language` is false), the house packs present, two houses part
    // built and one finished, a machine in the album.
    void write_played_save(bool language = true) {
        write_settings(language ? "[main]\nlang=en\n" : "");
        write_map("loaded_pack.map", {{"house", 0}, {"hospital", 0}, {"voice_en", 1}});
        write_map("player.map",
                  {{"0", 5}, {"1", 2}, {"2", 12}, {"3", 12}, {"last_played_house", 0}});
        write_map("collection.map", {{"serial", 1}, {"1", "excavator"}, {"excavator", 1}});
    }

    void start_on_built_assets(const std::function<void(GameOptions&)>& adjust = {}) {
        start_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            o.platform.renderer = gl.renderer();
            // Offline, as a device without a connection: every request and every pack
            // download fails at once.
            o.platform.network = &offline;
            o.platform.packs = &offline_packs;
            if (adjust) adjust(o);
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
    }

    // The map, or the language screen of a save without a language.
    bool reach_first_screen() {
        return bot->wait_until(
            [&] { return rt().room() == rm_menu_map || rt().room() == rm_langsel; }, 400);
    }

    // The game is running and no picture or file failed to load (each such failure logs a line
    // holding "FATAL").
    ::testing::AssertionResult healthy() {
        for (const std::string& line : rt().log().lines()) {
            if (line.find("FATAL") != std::string::npos)
                return ::testing::AssertionFailure() << line;
        }
        if (rt().ended()) return ::testing::AssertionFailure() << "the game ended";
        return ::testing::AssertionSuccess();
    }

    // The back key, except on the exit screen, where it quits the game by design.
    void press_back() {
        if (rt().first<obj_exit>()) return;
        rt().input().push({InputEvent::Kind::key_down, back_key});
        bot->step();
        rt().input().push({InputEvent::Kind::key_up, back_key});
        bot->step();
    }

    Point random_point(std::mt19937& rng) {
        const View& v = rt().view();
        std::uniform_real_distribution<double> x(v.x, v.x + v.w), y(v.y, v.y + v.h);
        return {x(rng), y(rng)};
    }

    // One gesture: a tap, a drag, several fingers, the back key or a pause.
    void random_gesture(std::mt19937& rng) {
        std::uniform_int_distribution<int> kind(0, 99), small(1, 12);
        const int k = kind(rng);
        if (k < 40) {
            Point p = random_point(rng);
            bot->tap(p.x, p.y);
        } else if (k < 65) {
            Point from = random_point(rng), to = random_point(rng);
            bot->press(from.x, from.y);
            const int points = small(rng);
            std::vector<Point> path;
            for (int i = 1; i <= points; ++i) {
                double t = static_cast<double>(i) / points;
                path.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            }
            bot->drag(path);
            bot->release(to.x, to.y);
        } else if (k < 77) {
            const int fingers = 2 + small(rng) % 4;
            std::vector<Point> at;
            for (int f = 0; f < fingers; ++f) {
                at.push_back(random_point(rng));
                bot->press(at[f].x, at[f].y, f);
            }
            for (int f = 0; f < fingers; ++f) bot->drag({random_point(rng)}, f);
            for (int f = fingers - 1; f >= 0; --f) bot->release(at[f].x, at[f].y, f);
        } else if (k < 85) {
            press_back();
        } else {
            bot->step(small(rng));
        }
    }

    // Random gestures for about `frames` frames, or until the game ends.
    void play(unsigned seed, int frames) {
        std::mt19937 rng(seed);
        const long long end = rt().frame() + frames;
        while (rt().frame() < end && !rt().ended()) random_gesture(rng);
    }

    // Ends the game and empties the save folder, for the next case.
    void close_game() {
        bot.reset();
        game.reset();
        std::filesystem::remove_all(save_dir());
    }

    NullNetwork offline;
    OfflinePackService offline_packs;
    wy::test::HeadlessGlRenderer gl;
    std::unique_ptr<wy::test::PlayBot> bot;
};

}  // namespace wy::game::test
