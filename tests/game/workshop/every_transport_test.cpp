// The bot assembles every machine of the game, once on the null renderer and once on the GL
// offscreen renderer, on the built asset tree with the house packs fetched from the built pack
// folder: no stall, no NaN, no missing file.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "game/content/content_tables.h"
#include "game/content/stages.h"
#include "game/core/house_lists.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/start_stage.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/workshop/g1_assemble/parts.h"
#include "game/workshop/g1_assemble/puzzle.h"
#include "platform/packs/curl_pack_service.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/headless_gl_renderer.h"
#include "tests/support/play_bot.h"
#include "tests/support/stage_player.h"

namespace wy::game::test {
namespace {

// Plays every distinct machine through the assemble room, once per renderer. SetUp downloads two
// packs from a local folder into the save folder. The test then starts the game on them, opens
// every house and walks the stages, handing each new machine name to the stage player. The bool
// parameter picks the renderer: false keeps the game's default, true starts the offscreen GL one.
// The fixture owns the pack service and the GL renderer while the game only receives pointers, so
// both must be ready before start_game and outlive the game.
class EveryTransport : public GameTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        packs::PackServiceConfig config;
        config.source = std::string("file://") + WY_PACKS_DIR;
        config.save_dir = save_dir();
        service = std::make_unique<packs::CurlPackService>(config);
        fetch("house,hospital");
        if (GetParam()) {
            ASSERT_TRUE(gl.start());
        }
    }
    void TearDown() override {
        // The game goes first because it still holds pointers to the renderer and the pack
        // service, which are destroyed after it.
        game.reset();
        gl.reset();
        service.reset();
    }

    // Downloads the packs before the game starts, so start-up finds them in the save folder.
    void fetch(const std::string& request) {
        const int id = service->start_download(request).request;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            for (const AsyncEvent& e : service->take_events()) {
                // Events of other requests are skipped, and one without a request field reads as
                // -1. An error fails at once; a status other than "complete" keeps the loop
                // polling until the deadline.
                if (e.data.value("request", -1) != id) continue;
                const std::string status = e.data.value("status", "");
                ASSERT_NE(status, "error") << e.data.dump();
                if (status == "complete") return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        FAIL() << request << " did not arrive";
    }

    std::unique_ptr<packs::CurlPackService> service;
    wy::test::HeadlessGlRenderer gl;
};

TEST_P(EveryTransport, IsAssembledAndDrivesOff) {
    start_game([&](GameOptions& o) {
        o.runtime.asset_dir = WY_ASSETS_DIR;
        o.platform.packs = service.get();
        if (gl.renderer()) o.platform.renderer = gl.renderer();
    });
    wy::test::PlayBot bot(rt());
    wy::test::StagePlayer player(bot);
    ASSERT_TRUE(bot.wait_room(rm_langsel, 300));
    // As the downloader does when a pack arrives: the game takes stock and opens its houses.
    assets_pack_cheak_ready();
    save_loaded_pack();
    include_pack_houses("house,hospital");
    std::set<std::string> machines, assembled;
    for (const House& h : content_tables().houses) {
        for (int stage = 0; get_stage_tran_name(h.house, stage); ++stage) {
            const std::string machine = *get_stage_tran_name(h.house, stage);
            // Recorded before anything can fail, so a machine that never starts still shows up as
            // missing in the final comparison.
            machines.insert(machine);
            // A machine shared by several stages is played once. One that did not start is not in
            // this set, so a later stage with the same machine tries it again.
            if (assembled.count(machine)) continue;
            // Event houses come into the map's order with their event.
            if (house_position(h.house) < 0) {
                global.buildings_order_list.push_back(h.house);
                global.include_build.push_back(1);
            }
            global.include_build.assign(global.include_build.size(), 1);
            start_stage(h.house, stage);
            if (!bot.wait_room(rm_g1_assemble, 120) ||
                !bot.wait_until([&] { return !g1_parts().empty(); }, 30)) {
                const auto& lines = rt().log().lines();
                std::string tail;
                // At most the last 12 lines: 30 lines start at index 18, while 5 start at 0, where
                // the unsigned subtraction would wrap.
                for (std::size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size();
                     ++i)
                    tail += "\n  " + lines[i];
                ADD_FAILURE() << machine << " (house " << h.house << ") did not start, room "
                              << rt().room() << "; the log ends:" << tail;
                continue;
            }
            auto* puzzle = rt().first<obj_g1_puzl>();
            ASSERT_NE(puzzle, nullptr) << machine;
            EXPECT_TRUE(std::isfinite(puzzle->x) && std::isfinite(puzzle->y) &&
                        std::isfinite(puzzle->image_xscale))
                << machine;
            player.play_assemble();
            // A fatal assertion inside the player only returns from the player's own function, so
            // the test has to stop itself here.
            ASSERT_FALSE(HasFatalFailure()) << machine;
            EXPECT_TRUE(bot.wait_room(rm_g3_fueling, 120)) << machine;
            ASSERT_FALSE(rt().ended()) << machine;
            assembled.insert(machine);
        }
    }
    EXPECT_EQ(assembled, machines);
    // If the stage table lost machines, both sets would shrink together and still be equal; the
    // fixed count catches that.
    EXPECT_EQ(machines.size(), 39u);
}

INSTANTIATE_TEST_SUITE_P(Renderers, EveryTransport, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gl" : "Null"; });

}  // namespace
}  // namespace wy::game::test
