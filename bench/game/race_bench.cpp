// The cost of one frame of the race room while the camera drives along the track: a Diwali
// race (the fullest scenery: lit road, 32 houses) on the built asset tree, headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/render/null_renderer.h"
#include "engine/runtime/driver.h"
#include "game/compose/subsystems.h"
#include "game/core/game.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/racing/obj_g6_control.h"

namespace {

using namespace wy;
using namespace wy::game;

void BM_RaceFrameCameraMoving(benchmark::State& state) {
    std::filesystem::path save = std::filesystem::temp_directory_path() / "wy_race_bench";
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
    global.racing_india_on = 1;
    room_goto_f(rm_g6_racing);
    d.step(60);
    if (g->runtime().room() != rm_g6_racing) state.SkipWithError("the race room was not reached");
    for (auto _ : state) {
        auto* c = g->runtime().first<obj_g6_control>();
        if (c && !c->is_camera_move) {  // keep it driving: a fresh race at every stop
            state.PauseTiming();
            g->runtime().view().x = 0;
            c->is_entry = 0;
            c->is_camera_move = 1;
            c->win = 1;
            state.ResumeTiming();
        }
        d.step();
    }
    g.reset();
    std::filesystem::remove_all(save);
}
BENCHMARK(BM_RaceFrameCameraMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
