// The wash room's frame with the water running, on the real renderer, headless: the machine
// foamed all over, its bubbles in the water particles, and the water column swept across it
// by a held finger. Each iteration is one game frame, waited for until the GPU has drawn it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/device/device.h"
#include "engine/net/fake_network.h"
#include "engine/packs/fake_pack_service.h"
#include "engine/water/water_api.h"
#include "game/compose/subsystems.h"
#include "game/core/game.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/workshop/g2_wash/control.h"
#include "game/workshop/g2_wash/wash_state.h"
#include "game/workshop/g2_wash/water.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"
#include "tests/support/play_bot.h"

namespace {

using namespace wy;
using namespace wy::game;

struct WashRoom {
    std::unique_ptr<gl::HeadlessGl> context;
    std::unique_ptr<gl::GlRenderer> renderer;
    NullDevice device;
    FakeNetwork network;
    FakePackService packs;
    std::unique_ptr<Game> game;
    std::unique_ptr<wy::test::PlayBot> bot;
    std::string error;

    // Runs the game into the wash room's water phase; false with `error` set when it can't.
    bool open(const std::string& save_dir) {
        context = gl::HeadlessGl::create(error);
        if (context) renderer = gl::GlRenderer::create(error);
        if (!renderer) return false;
        std::filesystem::remove_all(save_dir);
        std::filesystem::create_directories(save_dir);
        GameOptions o;
        o.runtime = {.seed = 7, .save_dir = save_dir, .asset_dir = WY_ASSETS_DIR};
        o.platform = {.renderer = renderer.get(), .device = &device, .network = &network};
        o.platform.packs = &packs;
        o.subsystems = all_subsystems();
        game = std::make_unique<Game>(std::move(o));
        game->start();
        bot = std::make_unique<wy::test::PlayBot>(game->runtime());
        if (!bot->wait_room(rm_langsel, 300)) return fail("no language screen");
        global.cur_house = 0;
        global.cur_stage = 1;
        room_goto_f(rm_g2_wash);
        if (!bot->wait_room(rm_g2_wash, 120)) return fail("no wash room");
        if (!bot->wait_until([] { return wash_state() != nullptr; }, 30))
            return fail("no wash state");
        foam_everything(*wash_state());
        // The foam gun and the brush are done with: only the water is left.
        Runtime& rt = game->runtime();
        for (Instance* tool : bot->find("obj_g2_foamgun")) rt.instance_destroy(tool);
        for (Instance* tool : bot->find("obj_g2_brush")) rt.instance_destroy(tool);
        g2_control()->brush_done();
        auto* column = game->runtime().first<obj_g2_water_figater>();
        if (!bot->wait_until([&] { return column->running && !column->move_in; }, 120))
            return fail("the water column does not arrive");
        bot->press(column->x, column->y);
        return column->md || fail("the water column takes no press");
    }

    bool fail(const char* why) {
        error = why;
        return false;
    }

    static void foam_everything(obj_g2_bubleholder& w) {
        for (int i = 0; i < w.hit.columns(); ++i) {
            for (int j = 0; j < w.hit.rows(); ++j) {
                if (w.hit.state(i, j) != 0) continue;
                w.foam_hit(w.hit.point_x(i), w.hit.point_y(j));
                w.hit.set_state(i, j, 1);
            }
        }
    }
};

void BM_WashFrameWithWaterRunning(benchmark::State& state) {
    WashRoom room;
    if (!room.open((std::filesystem::temp_directory_path() / "wy_wash_bench").string())) {
        state.SkipWithError(room.error.c_str());
        return;
    }
    auto* column = room.game->runtime().first<obj_g2_water_figater>();
    double x = column->x, y = column->y, dx = 6;
    // Back and forth short of the machine's left edge, where the column would be let go.
    double left = wash_state()->pic_left() + 60;
    for (auto _ : state) {
        if (x + dx > 860 || x + dx < left) dx = -dx;
        x += dx;
        room.bot->drag({{x, y}});
        room.renderer->finish();
    }
    state.counters["particles"] = physics_particle_count();
}
BENCHMARK(BM_WashFrameWithWaterRunning)->Unit(benchmark::kMillisecond);

}  // namespace
