// Cold start to the first drawn frame, headless on the real renderer: the game made on an
// empty save folder (settings, progress and collection files created), started, and its first
// frame (the start room's splash) drawn and waited for. The GL context is made beforehand, as
// the window is before the game starts; a fresh renderer each time, so no picture is cached.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/device.h"
#include "engine/net/fake_network.h"
#include "engine/packs/fake_pack_service.h"
#include "game/compose/subsystems.h"
#include "game/core/game.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"

namespace {

using namespace wy;

void BM_ColdStartToFirstDrawnFrame(benchmark::State& state) {
    std::string error;
    auto context = gl::HeadlessGl::create(error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto save = std::filesystem::temp_directory_path() / "wy_cold_start_bench";
    NullDevice device;
    FakeNetwork network;
    FakePackService packs;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(save);
        std::filesystem::create_directories(save);
        state.ResumeTiming();
        auto renderer = gl::GlRenderer::create(error);
        if (!renderer) {
            state.SkipWithError(error.c_str());
            break;
        }
        game::GameOptions o;
        o.runtime = {.seed = 7, .save_dir = save.string(), .asset_dir = WY_ASSETS_DIR};
        o.platform = {.renderer = renderer.get(), .device = &device, .network = &network};
        o.platform.packs = &packs;
        o.subsystems = game::all_subsystems();
        auto game = std::make_unique<game::Game>(std::move(o));
        game->start();
        game->runtime().step();
        renderer->finish();
        state.PauseTiming();
        game.reset();
        renderer.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(save);
}
BENCHMARK(BM_ColdStartToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
