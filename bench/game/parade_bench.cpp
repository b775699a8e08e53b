// The cost of one frame of the parade of the red house: its 18 machines with their 36 balloons
// driving by, on the built asset tree, headless. A parade that ends is started afresh.
#include <benchmark/benchmark.h>

#include "bench/game/bench_game.h"
#include "engine/runtime/driver.h"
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
    bench::BenchGame game("wy_parade_bench");
    Driver& d = game.driver();
    Runtime& rt = game.runtime();
    set_progress(0, 18);
    enter_parade(d);
    if (rt.room() != rm_parade) state.SkipWithError("the parade was not reached");
    for (auto _ : state) {
        if (rt.room() != rm_parade) {
            state.PauseTiming();
            enter_parade(d);
            state.ResumeTiming();
        }
        d.step();
    }
}
BENCHMARK(BM_ParadeFrameEighteenMachines)->Unit(benchmark::kMicrosecond);

}  // namespace
