// The cost of one frame of the parade of the red house: its 18 machines with their 36 balloons
// driving by, on the built asset tree, headless. A parade that ends is started afresh.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/render/null_renderer.h"
#include "engine/runtime/driver.h"
#include "game/compose/subsystems.h"
#include "game/core/game.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/menus/parade/obj_pd_transport.h"

namespace {

using namespace wy;
using namespace wy::game;

void enter_parade(Driver& d) {
    global.cur_house = 0;
    room_goto_f(rm_parade);
    d.step(60);
}

void BM_ParadeFrameEighteenMachines(benchmark::State& state) {
    std::filesystem::path save = std::filesystem::temp_directory_path() / "wy_parade_bench";
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    NullRenderer renderer;
    GameOptions o;
    o.runtime = {.seed = 7, .save_dir = save.string(), .asset_dir = WY_ASSETS_DIR};
    o.platform = {.renderer = &renderer};
    o.subsystems = all_subsystems();
    auto g = std::make_unique<Game>(std::move(o));
    g->start();
    Driver d(g->runtime());
    d.step(300);  // past the start room's routing
    set_progress(0, 18);
    enter_parade(d);
    if (g->runtime().room() != rm_parade) state.SkipWithError("the parade was not reached");
    for (auto _ : state) {
        if (g->runtime().room() != rm_parade) {
            state.PauseTiming();
            enter_parade(d);
            state.ResumeTiming();
        }
        d.step();
    }
    g.reset();
    std::filesystem::remove_all(save);
}
BENCHMARK(BM_ParadeFrameEighteenMachines)->Unit(benchmark::kMicrosecond);

}  // namespace
