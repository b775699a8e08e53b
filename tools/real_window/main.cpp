// Plays the game in a real window, driven by the X pointer: the language screen (English), the
// map, the first house's menu and its first stage through every mini-game to the next stage,
// with a picture of the screen at each room. Needs an X display and xdotool (see
// scripts/real_window.sh).
//
//   wy_real_window --shots DIR --save-dir DIR [--seed N]
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/audio/simulated_audio.h"
#include "engine/files/fs.h"
#include "engine/net/network.h"
#include "game/compose/subsystems.h"
#include "game/core/game.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/languages/screen/obj_btn_lang.h"
#include "game/menus/map/obj_menu_map.h"
#include "game/menus/map/obj_menu_map_house.h"
#include "platform/net/url.h"
#include "platform/packs/curl_pack_service.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/window.h"
#include "tests/support/play_bot.h"
#include "tests/support/stage_player.h"
#include "tools/real_window/window_drive.h"

namespace wy::real_window {
namespace {

// main fills these in before the tests run. Both folders must be given; the seed stays 7 unless
// set.
struct Options {
    std::string shots_dir, save_dir;
    std::uint64_t seed = 7;
};
Options options;

// The game as scripts/play.sh starts it, in its window, with the built asset tree and packs,
// no network and no sound device.
class RealWindow : public ::testing::Test {
protected:
    // The order matters: the pointer is found through SDL's current OpenGL window, so the window
    // has to be open first, and the game is built from pointers to the parts made before it.
    void SetUp() override {
        std::string error;
        window = sdl::Window::open("Workyard", 1024, 576, error);
        ASSERT_TRUE(window) << error;
        renderer = gl::GlRenderer::create(error);
        ASSERT_TRUE(renderer) << error;
        renderer->set_display_size(window->pixel_width(), window->pixel_height());
        pointer = XPointer::of_current_gl_window();
        ASSERT_TRUE(pointer) << "the window is no X11 window";
        device = std::make_unique<sdl::SdlDevice>(window.get(),
                                                  [](const std::string&) { return false; });
        ASSERT_TRUE(files::make_directory(options.save_dir)) << options.save_dir;
        ASSERT_TRUE(files::make_directory(options.shots_dir)) << options.shots_dir;
        // The packs are read from a local folder through a file URL, so curl needs no server.
        packs = std::make_unique<packs::CurlPackService>(packs::PackServiceConfig{
            .source = net::file_url(WY_PACKS_DIR), .save_dir = options.save_dir});

        game::GameOptions go;
        go.subsystems = game::all_subsystems();
        go.runtime = {
            .seed = options.seed, .save_dir = options.save_dir, .asset_dir = WY_ASSETS_DIR};
        // These are bare pointers to the fixture's own members, which therefore have to outlive
        // the game.
        go.platform = {.renderer = renderer.get(),
                       .audio = &audio,
                       .packs = packs.get(),
                       .device = device.get(),
                       .network = &network};
        game = std::make_unique<game::Game>(std::move(go));
        // The log belongs to the game's runtime, so the renderer can be connected to it only once
        // the game exists.
        renderer->set_log([this](const std::string& line) { rt().log().write(line); });
        rt().log().set_echo(true);
        drive = std::make_unique<WindowDrive>(*window, *renderer, *pointer, options.shots_dir);
        // The poller is added before the game starts, so the drive is in place for the frames that
        // the bot runs later.
        drive->attach(rt());
        game->start();
        bot = std::make_unique<wy::test::PlayBot>(rt());
    }
    // The bot goes first because it was built on the game's runtime. The game goes before the
    // drive, since its poller calls into the drive, and before the renderer it was given. The
    // renderer goes before the window it draws in.
    void TearDown() override {
        bot.reset();
        game.reset();
        drive.reset();
        renderer.reset();
        window.reset();
    }

    // Usable only from the creation of the game in SetUp until its reset in TearDown.
    Runtime& rt() { return game->runtime(); }

    std::unique_ptr<sdl::Window> window;
    std::unique_ptr<gl::GlRenderer> renderer;
    std::unique_ptr<XPointer> pointer;
    std::unique_ptr<sdl::SdlDevice> device;
    std::unique_ptr<packs::CurlPackService> packs;
    // Audio and network are plain members, so they last until the fixture itself is destroyed,
    // after TearDown has ended the game.
    SimulatedAudio audio;
    NullNetwork network;
    std::unique_ptr<game::Game> game;
    std::unique_ptr<WindowDrive> drive;
    std::unique_ptr<wy::test::PlayBot> bot;
};

// Goes from room to room by taps alone. Each room is waited for with a limit, and a failed ASSERT
// ends the test there, because the later taps make sense only in the room they were meant for.
TEST_F(RealWindow, LanguageScreenMapHouseMenuAndAWholeStage) {
    using namespace wy::game;
    ASSERT_TRUE(bot->wait_room(rm_langsel, 30 * 30)) << room_name(rt().room());
    obj_btn_lang* english = nullptr;
    ASSERT_TRUE(bot->wait_until(
        [&] {
            // The search is repeated on each try, since the button may not exist yet when the room
            // opens. Finding it is not enough: the wait ends only when mt_enable is set too.
            for (obj_btn_lang* f : rt().all<obj_btn_lang>())
                if (f->loc == "en") english = f;
            return english && english->mt_enable;
        },
        30 * 30));
    // The drive takes a room's picture after 20 further frames, so waiting 30 before the tap
    // leaves time for it.
    bot->step(30);
    bot->tap(*english);

    ASSERT_TRUE(bot->wait_room(rm_menu_map, 120 * 30)) << room_name(rt().room());
    ASSERT_TRUE(bot->wait_until(
        [&] {
            // The null check comes first because the room can be current before the map object is
            // found.
            const obj_menu_map* map = rt().first<obj_menu_map>();
            return map && map->move == 0;
        },
        60 * 30));
    obj_menu_map_house* first = nullptr;
    for (obj_menu_map_house* h : rt().all<obj_menu_map_house>())
        if (h->house == 0) first = h;
    // Ends the test here if no house 0 was found, as the next wait reads through the pointer.
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(bot->wait_until([&] { return first->mt_enable; }, 30 * 30));
    bot->step(30);
    bot->tap(first->x, first->y);

    ASSERT_TRUE(bot->wait_room(rm_menu, 60 * 30)) << room_name(rt().room());
    bot->step(60);       // the stage carousel comes to rest
    bot->tap(512, 162);  // the centred stage

    ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 60 * 30)) << room_name(rt().room());
    wy::test::StagePlayer player(*bot);
    player.play_stage();
    // A fatal failure inside play_stage returns only from the function it happens in, so the test
    // has to stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    // EXPECT rather than ASSERT from here on, so a wrong stage number still lets the log be
    // checked and the screenshots listed.
    EXPECT_EQ(global.cur_stage, 1) << room_name(rt().room());
    bot->step(60);  // the next stage's assembly shown
    for (const std::string& line : rt().log().lines())
        EXPECT_EQ(line.find("FATAL"), std::string::npos) << line;
    for (const std::string& shot : drive->shots()) std::printf("screenshot: %s\n", shot.c_str());
}

}  // namespace
}  // namespace wy::real_window

// GoogleTest goes first because it takes its own flags out of argv, leaving the loop below with
// this program's options.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    using wy::real_window::options;
    // Reads key and value in pairs. With `--shots` alone, argc is 2 and the loop never runs, so
    // the empty folder leads to the usage text.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--shots") {
            options.shots_dir = value;
        } else if (key == "--save-dir") {
            options.save_dir = value;
        } else if (key == "--seed") {
            options.seed = std::stoull(value);
        } else {
            std::fprintf(stderr, "wy_real_window: unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (options.shots_dir.empty() || options.save_dir.empty()) {
        std::fprintf(stderr, "usage: wy_real_window --shots DIR --save-dir DIR [--seed N]\n");
        return 2;
    }
    // The fixture has closed its window by the time this returns, so SDL can shut down afterwards.
    // Wrong usage exits with 2, a failed test with 1.
    const int status = RUN_ALL_TESTS();
    SDL_Quit();
    return status;
}
