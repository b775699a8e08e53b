// The cost of one frame of the collection album with every machine of the map's houses placed
// on its silhouette (each placed machine plays its animation), drawn headless.
#include <benchmark/benchmark.h>

#include "bench/game/bench_game.h"
#include "game/content/stages.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/state/saved_maps.h"
#include "game/menus/collection/collection_store.h"

namespace {

using namespace wy;
using namespace wy::game;

// Every machine assembled in the houses that have stages, then placed in the store.
void place_every_machine() {
    for (int house : {0, 1, 2, 3, 4, 5, 6, 7}) {
        for (int stage = 0; stage < get_level_nums(house); ++stage) {
            if (auto name = get_stage_tran_name(house, stage))
                collection_set_prog(*name, house, stage);
        }
    }
    auto store = load_saved_map(collection_file);
    if (!store) return;
    for (const std::string& name : global.transport_list) {
        if (store->value(name, 0) > 0) (*store)[name] = 2;
    }
    save_saved_map(collection_file, *store);
}

void BM_AlbumFrameEveryMachinePlaced(benchmark::State& state) {
    bench::BenchGame game("wy_album_bench");
    if (!game.ready()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    global.collection_on = 1;
    global.collection_tutorial_on = 0;
    global.collection_tutorial_progress = 4;
    place_every_machine();
    global.collection_previous_room = rm_menu_map;
    global.collection_self_enter = 1;
    if (!game.enter(rm_collection)) {
        state.SkipWithError("the album was not reached");
        return;
    }
    game.bot().step(30);  // the room transition ends
    for (auto _ : state) game.frame();
}
BENCHMARK(BM_AlbumFrameEveryMachinePlaced)->Unit(benchmark::kMillisecond);

}  // namespace
