/*
 * Keeps the record of which asset packs are on the device and turns it into folder names and house
 * include flags. assets_packs_init has to run before the path lookup: it fills global.loaded_pack
 * from the saved map or with defaults, and the lookup reads that map. The state text comes from
 * the pack service instead, so the two can differ.
 */
#include "game/core/pack_state.h"

#include "engine/files/protected_map.h"
#include "game/core/game.h"
#include "game/core/state/global_state.h"
#include "game/core/state/language_codes.h"
#include "game/core/state/save_path.h"
#include "game/core/util/numbers.h"

namespace wy::game {
namespace {

// A missing key counts as absent, and so does a value that f_real does not turn into exactly 1.
bool present(const std::string& pack) {
    auto it = global.loaded_pack.find(pack);
    return it != global.loaded_pack.end() && f_real(*it) == 1;
}

void save_loaded_pack() {
    files::save_protected_map(save_path(loaded_pack_file), global.loaded_pack);
}

// Every pack present (iOS ships them all).
void mark_all_present() {
    global.loaded_pack["house"] = 1;
    global.loaded_pack["hospital"] = 1;
    for (std::string_view code : language_codes) {
        global.loaded_pack["voice_" + std::string(code)] = 1;
    }
    for (int house : {5, 6, 3, 7}) include_house(house);
}

}  // namespace

void include_house(int house) {
    // A negative id has to be stopped before the cast to size_t, which would make a huge index of
    // it.
    if (house >= 0 && house < static_cast<int>(global.include_build.size())) {
        global.include_build[static_cast<std::size_t>(house)] = 1;
    }
}

int assets_packs_init() {
    auto stored = files::load_protected_map(save_path(loaded_pack_file));
    if (!stored) {
        global.loaded_pack = nlohmann::json::object();
        if (global.ios) {
            mark_all_present();
        } else {
            global.loaded_pack["house"] = 0;
            global.loaded_pack["hospital"] = 0;
            for (std::string_view code : language_codes) {
                global.loaded_pack["voice_" + std::string(code)] = code == "en" ? 1 : 0;
            }
        }
        save_loaded_pack();
        return 0;
    }
    global.loaded_pack = std::move(*stored);
    // Repeated on each iOS start, so a stored 0 or a missing pack key becomes 1 while other keys
    // stay as they were.
    if (global.ios) {
        mark_all_present();
        save_loaded_pack();
    }
    if (present("hospital")) include_house(7);
    if (present("house/pack_forge")) include_house(5);
    if (present("house/pack_fountain")) include_house(6);
    if (present("house/pack_water_mill")) include_house(3);
    if (present("house")) {
        for (int house : {5, 6, 3}) include_house(house);
    }
    return 1;
}

std::string assets_packs_get_path(const std::string& pack_id) {
    bool house_part =
        pack_id == "pack_fountain" || pack_id == "pack_forge" || pack_id == "pack_water_mill";
    std::string group = house_part ? "house" : pack_id;
    // For "pack_forge" the key is "house/pack_forge". It is asked before the group because a
    // sub-pack can be present while "house" is still 0.
    if (present(group + "/" + pack_id)) return "house/" + pack_id;
    if (!present(group)) return "";
    if (group.find("voice_") != std::string::npos) return group;
    if (group == "hospital") return "hospital";
    return global.ios ? pack_id : "house/" + pack_id;
}

std::string assets_packs_state(const std::string& name) {
    AssetPackService* packs = Game::current().packs();
    return packs ? packs->state(name) : std::string(pack_state_not_ready);
}

}  // namespace wy::game
