/*
 * Holds the in-memory map of present packs, answers questions about it and derives from it which
 * houses are included. assets_packs_init loads or creates the map and must come before the other
 * functions that read or change it. Marking a pack changes memory alone, so a caller that wants
 * the mark to last calls save_loaded_pack afterwards, and one that wants the houses switched on
 * calls include_pack_houses as well. Availability and state texts are asked of the runtime's pack
 * service, not of the map.
 */
#include "game/core/packs/asset_packs.h"

#include <array>

#include "engine/packs/asset_pack_service.h"
#include "engine/packs/pack_names.h"
#include "engine/runtime/runtime.h"
#include "game/content/packs.h"
#include "game/core/state/global_state.h"
#include "game/core/state/language_codes.h"
#include "game/core/state/saved_maps.h"
#include "game/core/util/numbers.h"

namespace wy::game {
namespace {

constexpr std::string_view house_group = "house";
constexpr std::string_view sub_pack_prefix = "house/";

// The packs of house art, in the order the service is asked about them after a cancel.
constexpr std::array<const char*, 5> house_art_packs = {
    "house/pack_water_mill", "house/pack_fountain", "house/pack_forge", "house", "hospital"};

bool is_house_sub_pack(std::string_view pack_id) {
    return pack_id == "pack_fountain" || pack_id == "pack_forge" || pack_id == "pack_water_mill";
}

std::string voice_pack(std::string_view code) { return "voice_" + std::string(code); }

// iOS ships every pack.
void mark_everything_present() {
    global.loaded_pack["house"] = 1;
    global.loaded_pack["hospital"] = 1;
    for (std::string_view code : language_codes) global.loaded_pack[voice_pack(code)] = 1;
    include_pack_houses("house,hospital");
}

}  // namespace

int assets_packs_init() {
    std::optional<nlohmann::json> stored = load_saved_map(loaded_pack_file);
    // JSON that is not an object is treated like a missing file: indexing an array or a number
    // with a text key would throw later on.
    if (!stored || !stored->is_object()) {
        global.loaded_pack = nlohmann::json::object();
        if (global.ios) {
            mark_everything_present();
        } else {
            global.loaded_pack["house"] = 0;
            global.loaded_pack["hospital"] = 0;
            for (std::string_view code : language_codes) {
                global.loaded_pack[voice_pack(code)] = code == "en" ? 1 : 0;
            }
        }
        save_loaded_pack();
        // No include pass is needed before this return: on iOS the marking has already done it,
        // and elsewhere only the English voice pack is 1, which carries no house.
        return 0;
    }
    global.loaded_pack = std::move(*stored);
    if (global.ios) {
        mark_everything_present();
        save_loaded_pack();
    }
    for (const char* pack : house_art_packs) {
        if (pack_present(pack)) include_pack_houses(pack);
    }
    return 1;
}

// With only "house" at 1, "pack_forge" misses its own key "house/pack_forge", passes the group
// test and gives "house/pack_forge", or plain "pack_forge" on iOS. With "house" at 0 and its own
// key at 1, the first test already answers.
std::string assets_packs_get_path(const std::string& pack_id) {
    std::string group = is_house_sub_pack(pack_id) ? std::string(house_group) : pack_id;
    if (pack_present(group + "/" + pack_id)) return std::string(sub_pack_prefix) + pack_id;
    if (!pack_present(group)) return "";
    if (group.find("voice_") != std::string::npos) return group;
    if (group == "hospital") return group;
    return global.ios ? pack_id : std::string(sub_pack_prefix) + pack_id;
}

void assets_pack_cheak_ready() {
    for (const char* pack : house_art_packs) {
        if (state_is_ready(assets_packs_state(pack))) set_pack_present(pack);
    }
}

std::string assets_packs_state(const std::string& name) {
    AssetPackService* packs = rt().packs();
    return packs ? packs->state(name) : std::string(pack_state_not_ready);
}

bool assets_packs_reachable() {
    AssetPackService* packs = rt().packs();
    return packs && packs->reachable();
}

bool state_is_ready(std::string_view state) {
    // Both tests are needed because "not_ready" itself contains "ready".
    return state.find(pack_state_ready) != std::string_view::npos &&
           state.find(pack_state_not_ready) == std::string_view::npos;
}

bool pack_present(const std::string& name) {
    // Answered before the map is read, so a stored 0 or a missing key for the built-in voice makes
    // no difference.
    if (name == voice_pack("en")) return true;
    auto it = global.loaded_pack.find(name);
    return it != global.loaded_pack.end() && f_real(*it) == 1;
}

void set_pack_present(const std::string& name) { global.loaded_pack[name] = 1; }

bool save_loaded_pack() { return save_saved_map(loaded_pack_file, global.loaded_pack); }

// Houses come out in the order of the names in the request and are not made unique. A repeated
// house does no harm to include_pack_houses, which just writes the same 1 again.
std::vector<int> pack_houses(std::string_view request) {
    std::vector<int> houses;
    for (const std::string& name : split_pack_request(request)) {
        if (name == house_group) {
            houses.insert(houses.end(), {3, 5, 6});
        } else if (name == "hospital") {
            houses.push_back(7);
        } else if (name.starts_with(sub_pack_prefix)) {
            // "house/pack_forge" is cut to "pack_forge" before the lookup; a negative index means
            // no house and is dropped.
            int house = get_pack_index(std::string_view(name).substr(sub_pack_prefix.size()));
            if (house >= 0) houses.push_back(house);
        }
    }
    return houses;
}

void include_house(int house) {
    if (house >= 0 && house < static_cast<int>(global.include_build.size())) {
        global.include_build[static_cast<std::size_t>(house)] = 1;
    }
}

void include_pack_houses(std::string_view request) {
    for (int house : pack_houses(request)) include_house(house);
}

}  // namespace wy::game
