/*
 * Turns a house number into a pack path, asks the pack state for it, and starts the overlay that
 * downloads it.
 */
#include "game/menus/common/house_pack.h"

#include "engine/runtime/runtime.h"
#include "game/content/packs.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/packs/download/obj_pack_man.h"

namespace wy::game {
namespace {

constexpr int hospital_house = 7;
constexpr const char* built_in_pack = "default";

}  // namespace

std::string house_pack_path(int house) {
    const std::string pack = get_pack_name(house);
    if (pack == built_in_pack) return "";
    return house == hospital_house ? "hospital" : "house/" + pack;
}

std::string missing_house_pack(int house) {
    std::string path = house_pack_path(house);
    if (path.empty()) return path;
    // Any state text containing "not_ready" counts as not ready; every other text lets the house
    // start.
    return assets_packs_state(path).find("not_ready") != std::string::npos ? path : "";
}

void fetch_house_pack(int house, const std::string& pack) {
    auto* overlay = rt().instance_create<obj_pack_man>(0, 0);
    // The overlay's fields are filled before start_download(), which is called last.
    overlay->target = house;
    overlay->pending_pack = pack;
    overlay->pack_fetch = pack;
    overlay->start_download();
}

}  // namespace wy::game
