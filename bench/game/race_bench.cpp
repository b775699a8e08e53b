// The cost of one frame of the race room while the camera drives along the track: a Diwali
// race (the fullest scenery: lit road, 32 houses) on the built asset tree, drawn headless.
#include <benchmark/benchmark.h>

#include "bench/game/bench_game.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/racing/obj_g6_control.h"

namespace {

using namespace wy;
using namespace wy::game;

void BM_RaceFrameCameraMoving(benchmark::State& state) {
    bench::BenchGame game("wy_race_bench");
    global.racing_india_on = 1;
    if (!game.ready() || !game.enter(rm_g6_racing)) {
        state.SkipWithError(game.ready() ? "the race room was not reached" : game.error().c_str());
        return;
    }
    Runtime& rt = game.runtime();
    game.bot().step(60);
    for (auto _ : state) {
        auto* c = rt.first<obj_g6_control>();
        if (c && !c->is_camera_move) {  // keep it driving: a fresh race at every stop
            state.PauseTiming();
            rt.view().x = 0;
            c->is_entry = 0;
            c->is_camera_move = 1;
            c->win = 1;
            state.ResumeTiming();
        }
        game.frame();
    }
}
BENCHMARK(BM_RaceFrameCameraMoving)->Unit(benchmark::kMillisecond);

}  // namespace
