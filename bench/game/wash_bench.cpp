// The wash room's frame with the water running, on the real renderer, headless: the machine
// foamed all over, its bubbles in the water particles, and the water column swept across it
// by a held finger. Each iteration is one game frame, waited for until the GPU has drawn it.
#include <benchmark/benchmark.h>

#include "bench/game/bench_game.h"
#include "engine/water/water_api.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/workshop/g2_wash/control.h"
#include "game/workshop/g2_wash/wash_state.h"
#include "game/workshop/g2_wash/water.h"

namespace {

using namespace wy;
using namespace wy::game;

void foam_everything(obj_g2_bubleholder& w) {
    for (int i = 0; i < w.hit.columns(); ++i) {
        for (int j = 0; j < w.hit.rows(); ++j) {
            if (w.hit.state(i, j) != 0) continue;
            w.foam_hit(w.hit.point_x(i), w.hit.point_y(j));
            w.hit.set_state(i, j, 1);
        }
    }
}

// Runs the game into the wash room's water phase with the column held; null when it can't.
const char* open_water_phase(bench::BenchGame& game) {
    wy::test::PlayBot& bot = game.bot();
    global.cur_house = 0;
    global.cur_stage = 1;
    if (!game.enter(rm_g2_wash)) return "no wash room";
    if (!bot.wait_until([] { return wash_state() != nullptr; }, 30)) return "no wash state";
    foam_everything(*wash_state());
    // The foam gun and the brush are done with: only the water is left.
    Runtime& rt = game.runtime();
    for (Instance* tool : bot.find("obj_g2_foamgun")) rt.instance_destroy(tool);
    for (Instance* tool : bot.find("obj_g2_brush")) rt.instance_destroy(tool);
    g2_control()->brush_done();
    auto* column = rt.first<obj_g2_water_figater>();
    if (!bot.wait_until([&] { return column->running && !column->move_in; }, 120))
        return "the water column does not arrive";
    bot.press(column->x, column->y);
    return column->md ? nullptr : "the water column takes no press";
}

void BM_WashFrameWithWaterRunning(benchmark::State& state) {
    bench::BenchGame game("wy_wash_bench");
    const char* error = game.ready() ? open_water_phase(game) : game.error().c_str();
    if (error) {
        state.SkipWithError(error);
        return;
    }
    auto* column = game.runtime().first<obj_g2_water_figater>();
    double x = column->x, y = column->y, dx = 6;
    // Back and forth short of the machine's left edge, where the column would be let go.
    double left = wash_state()->pic_left() + 60;
    for (auto _ : state) {
        if (x + dx > 860 || x + dx < left) dx = -dx;
        x += dx;
        game.bot().drag({{x, y}});
        game.finish();
    }
    state.counters["particles"] = physics_particle_count();
}
BENCHMARK(BM_WashFrameWithWaterRunning)->Unit(benchmark::kMillisecond);

}  // namespace
