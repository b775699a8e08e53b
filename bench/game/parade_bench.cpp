// The cost of one frame of the parade of the red house: its 18 machines with their 36 balloons
// driving by, on the built asset tree, drawn headless. A parade that ends is started afresh.
#include <benchmark/benchmark.h>

#include "bench/game/bench_game.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/menus/parade/obj_pd_transport.h"

namespace {

using namespace wy;
using namespace wy::game;

bool enter_parade(bench::BenchGame& game) {
    global.cur_house = 0;
    if (!game.enter(rm_parade)) return false;
    game.bot().step(60);
    return true;
}

void BM_ParadeFrameEighteenMachines(benchmark::State& state) {
    bench::BenchGame game("wy_parade_bench");
    if (!game.ready()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    set_progress(0, 18);
    if (!enter_parade(game)) {
        state.SkipWithError("the parade was not reached");
        return;
    }
    state.counters["machines"] = static_cast<double>(game.runtime().all<obj_pd_transport>().size());
    for (auto _ : state) {
        if (game.runtime().room() != rm_parade) {
            state.PauseTiming();
            enter_parade(game);
            state.ResumeTiming();
        }
        game.frame();
    }
}
BENCHMARK(BM_ParadeFrameEighteenMachines)->Unit(benchmark::kMillisecond);

}  // namespace
