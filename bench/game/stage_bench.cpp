// A whole stage simulated without drawing, played by touch from its assemble room to the next
// stage's: how many times faster than real time (30 frames a second) the game's logic runs.
// Stage 1 of the red house goes through repair and its win screen, stage 2 through the wash.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/game/bench_game.h"
#include "engine/runtime/runtime.h"
#include "game/core/start_stage.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "tests/support/stage_player.h"

namespace {

using namespace wy;
using namespace wy::game;

void BM_WholeStageWithoutDrawing(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    double seconds = 0;
    long long frames = 0;
    for (auto _ : state) {
        bench::BenchGame game("wy_stage_bench", bench::Drawing::none);
        if (!game.ready()) {
            state.SkipWithError(game.error().c_str());
            break;
        }
        Runtime& rt = game.runtime();
        wy::test::StagePlayer player(game.bot());
        start_stage(0, stage);
        if (!game.bot().wait_room(rm_g1_assemble, 120)) {
            state.SkipWithError("the assemble room was not reached");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const long long first = rt.frame();
        player.play_stage();
        const double played =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(played);
        frames += rt.frame() - first;
        seconds += played;
        if (global.cur_stage != stage + 1) {
            state.SkipWithError("the stage was not finished");
            break;
        }
    }
    if (seconds > 0) {
        state.counters["game_seconds"] =
            frames / static_cast<double>(Runtime::fps) / static_cast<double>(state.iterations());
        state.counters["x_real_time"] = frames / static_cast<double>(Runtime::fps) / seconds;
    }
}
BENCHMARK(BM_WholeStageWithoutDrawing)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
