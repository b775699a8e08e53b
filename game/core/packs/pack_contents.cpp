/*
 * Works out which asset folders an older-layout pack name stands for, and turns the service's
 * state text into a yes or no for a house. The folders are built from the stage table at each
 * call.
 */
#include "game/core/packs/pack_contents.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "game/content/packs.h"
#include "game/content/stages.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/state/progress_store.h"

namespace wy::game {
namespace {

constexpr std::string_view pack_prefix = "pack_";
constexpr int hospital_house = 7;

// The per-house packs and their houses.
constexpr std::array<std::pair<std::string_view, int>, 10> house_packs = {{
    {"pack_red_house", 0},
    {"pack_pool_arbour", 1},
    {"pack_green_house", 2},
    {"pack_small_bridge", 4},
    {"pack_water_mill", 3},
    {"pack_fountain", 6},
    {"pack_forge", 5},
    {"pack_hospital", 7},
    {"pack_earth_day", 14},
    {"pack_new_year", 12},
}};

}  // namespace

std::vector<std::string> get_pack_content(const std::string& pack_name) {
    auto it = std::find_if(house_packs.begin(), house_packs.end(),
                           [&](const auto& p) { return p.first == pack_name; });
    if (it == house_packs.end()) return {};
    // Only names from the table get this far and they all start with the prefix, so the cut is in
    // range: "pack_forge" gives "forge".
    std::vector<std::string> folders = {"sd/house/" + pack_name.substr(pack_prefix.size())};
    for (int stage = 0; stage < get_level_nums(it->second); ++stage) {
        std::optional<std::string> machine = get_stage_tran_name(it->second, stage);
        if (!machine) continue;
        std::string folder = "sd/transport/" + *machine;
        // A machine used in several stages is listed once, at the place of its first stage.
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    return folders;
}

int is_downloaded_android(int house) {
    std::string pack = house == hospital_house ? "hospital" : "house/" + get_pack_name(house);
    // Any text without "not_ready" counts as present, an empty one included.
    return assets_packs_state(pack).find("not_ready") != std::string::npos ? 0 : 1;
}

}  // namespace wy::game
