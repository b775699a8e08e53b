/*
 * Collects the vehicles by walking the map's houses and their stages in order, and looks a name up
 * in the result. The list order is the carousel order.
 */
#include "game/racing/pit_stop/vehicle_list.h"

#include <algorithm>

#include "engine/files/fs.h"
#include "game/content/packs.h"
#include "game/content/stages.h"
#include "game/content/transport_animations.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"

namespace wy::game {

std::vector<OfferedVehicle> pit_stop_vehicles() {
    std::vector<OfferedVehicle> list;
    // The count may exceed the order list, so the smaller wins: 10 houses with 8 listed gives 8.
    int count =
        std::min<int>(global.buildings_cnt, static_cast<int>(global.buildings_order_list.size()));
    for (int i = 0; i < count; ++i) {
        int house = global.buildings_order_list[static_cast<std::size_t>(i)];
        std::string pack = get_pack_name_mod(house);
        for (int s = 0; s < get_level_nums(house); ++s) {
            std::optional<std::string> t = get_stage_tran_name(house, s);
            // A stage may have no vehicle.
            if (!t) continue;
            auto same = [&](const OfferedVehicle& v) { return v.name == *t; };
            // Checked before the file tests, so a repeated vehicle costs no disk access.
            if (std::any_of(list.begin(), list.end(), same)) continue;
            std::string path = "transport/animation/" + get_tran_animation(*t) + ".json";
            // The built-in file is tried first. The "default" pack has no pack path to search, so
            // it rests on that test alone.
            bool here =
                files::file_exists(builtin_sprite_file(path).disk) ||
                (pack != "default" &&
                 files::file_exists(pack_sprite_file(assets_packs_get_path(pack), path).disk));
            if (here) list.push_back({*t, path});
        }
    }
    return list;
}

int offered_index(const std::vector<OfferedVehicle>& list, const std::string& name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace wy::game
