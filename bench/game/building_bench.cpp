// The cost of one frame of the building room with the red house's last scene (the whole
// house, every layer of it animated), drawn headless. A finger taps in each resting loop, so
// the measured frames are those of the scene building up; a finished scene starts afresh.
#include <benchmark/benchmark.h>

#include "bench/game/bench_game.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/workshop/g4_building/entity.h"

namespace {

using namespace wy;
using namespace wy::game;

obj_g4_entity* control_layer(Runtime& rt) {
    for (obj_g4_entity* e : rt.all<obj_g4_entity>()) {
        if (e->control) return e;
    }
    return nullptr;
}

bool enter_building(bench::BenchGame& game) {
    global.cur_house = 0;
    global.cur_stage = get_level_nums(0) - 1;
    return game.enter(rm_g4_building) &&
           game.bot().wait_until([&] { return control_layer(game.runtime()) != nullptr; }, 5);
}

void BM_BuildingFrameWithItsScene(benchmark::State& state) {
    bench::BenchGame game("wy_building_bench");
    if (!game.ready() || !enter_building(game)) {
        state.SkipWithError(game.ready() ? "the building scene was not reached"
                                         : game.error().c_str());
        return;
    }
    Runtime& rt = game.runtime();
    Driver& fingers = game.bot().driver();
    bool down = false;
    for (auto _ : state) {
        obj_g4_entity* layer = rt.room() == rm_g4_building ? control_layer(rt) : nullptr;
        if (!layer) {
            state.PauseTiming();
            if (down) fingers.finger_up(0, 512, 288);
            down = false;
            enter_building(game);
            layer = control_layer(rt);
            state.ResumeTiming();
        }
        if (down) {
            fingers.finger_up(0, 512, 288);
            down = false;
        } else if (layer && !layer->do_click &&
                   skeleton_animation_get(*layer).starts_with("idle_")) {
            fingers.finger_down(0, 512, 288);
            down = true;
        }
        game.frame();
    }
}
BENCHMARK(BM_BuildingFrameWithItsScene)->Unit(benchmark::kMillisecond);

}  // namespace
