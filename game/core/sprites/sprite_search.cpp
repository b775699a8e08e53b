/*
 * Tells through the log alone where a sprite file would be found; no result is returned or stored.
 * Two small lambdas do the work: one tests and logs a single path, the other builds that path for
 * a pack, and the first hit ends the search.
 */
#include "game/core/sprites/sprite_search.h"

#include <array>

#include "engine/files/fs.h"
#include "engine/runtime/runtime.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/save_path.h"
#include "game/core/util/dlog.h"

namespace wy::game {

void load_sprite_new(const std::string& name, const std::string& file, bool force,
                     const std::string& pack) {
    // The false picks the "sd/" tree whatever global.hd_mode says.
    const std::string tree_path = sprite_tree_path(file, false);
    dlog("load_sprite_new " + name + " " + file + (force ? " (forced)" : ""));
    auto found = [&](const std::string& where, const std::string& disk) {
        bool here = files::file_exists(disk);
        dlog("load_sprite_new look in " + where + (here ? ": found" : ": not found"));
        return here;
    };
    auto in_pack = [&](const std::string& pack_id) {
        std::string dir = assets_packs_get_path(pack_id);
        // An absent pack has an empty folder, which would otherwise give a path starting with
        // "/sd/".
        if (dir.empty()) {
            dlog("load_sprite_new look in " + pack_id + ": not present");
            return false;
        }
        std::string path = dir + "/" + tree_path;
        return found(path, save_path(path));
    };
    if (in_pack(pack)) return;
    constexpr std::array<const char*, 4> others = {"pack_fountain", "pack_forge", "pack_water_mill",
                                                   "pack_hospital"};
    for (const char* other : others) {
        if (in_pack(other)) return;
    }
    const std::string& assets = rt().options().asset_dir;
    // The answer is dropped because this is the last place to look; the call is made for its log
    // line.
    found(tree_path, assets.empty() ? tree_path : assets + "/" + tree_path);
}

}  // namespace wy::game
