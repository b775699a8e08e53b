/*
 * Moves a house's progress to a chosen value and replays the machine collection for the stages in
 * between. Going up collects machines and going down gives them back, one stage at a time, on a
 * copy of the map that is written once at the end. A collected machine has a flag under its own
 * name, its stage and house under two suffixed keys, and a numbered key that holds its name.
 */
#include "game/services/cheat/cheat_progress.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/files/stored_number.h"
#include "game/content/stages.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/saved_maps.h"

namespace wy::game {
namespace {

constexpr const char* collection_map = "collection.map";

// The collection keeps the excavator under its short name.
std::optional<std::string> machine_of(int house, int stage) {
    std::optional<std::string> t = get_stage_tran_name(house, stage);
    if (t && *t == "g138_excavator") return std::string("excavator");
    return t;
}

// A missing or non-numeric entry reads as 0, the same as not collected.
int whole(const nlohmann::json& map, const std::string& key) {
    auto it = map.find(key);
    return it != map.end() && it->is_number() ? files::stored_int(it->get<double>()) : 0;
}

// The stored serial as a count: each serial number names one entry, so it is never more than
// the entries the map has.
int serial(const nlohmann::json& store) {
    return std::clamp(whole(store, "serial"), 0, static_cast<int>(store.size()));
}

bool in_map_order(int house) {
    const auto& order = global.buildings_order_list;
    return std::find(order.begin(), order.end(), house) != order.end();
}

void collect(nlohmann::json& store, const std::string& t, int house, int stage) {
    // A machine without a key in the map is not added, and one already collected keeps the house
    // and stage it was first found in.
    if (!store.contains(t) || whole(store, t) != 0) return;
    const int next = serial(store) + 1;
    global.new_collect = 1;
    store[t] = 1;
    store[t + "_lvl"] = stage;
    store[t + "_house"] = house;
    store["serial"] = next;
    store[std::to_string(next)] = t;
}

void give_back(nlohmann::json& store, const std::string& t, int house) {
    if (!store.contains(t)) return;
    // Each house's first stage with the machine, under either of the excavator's names.
    std::map<std::string, std::string> uses = get_stage_from_tran_name(t);
    if (t == "excavator") {
        for (const auto& [k, stage] : get_stage_from_tran_name("g138_excavator")) {
            auto [it, fresh] = uses.emplace(k, stage);
            if (!fresh && std::stoi(stage) < std::stoi(it->second)) it->second = stage;
        }
    }
    for (const auto& [k_text, stage_text] : uses) {
        const int k = std::stoi(k_text), stage = std::stoi(stage_text);
        // Progress 3 means stages 0 to 2 are passed, so a machine of stage 3 does not count yet.
        // The house being changed is skipped because its stored progress is still the old one
        // here.
        if (k == house || !in_map_order(k) || get_progress(k) <= stage) continue;
        store[t + "_lvl"] = stage;
        store[t + "_house"] = k;
        return;
    }
    store.erase(t + "_lvl");
    store.erase(t + "_house");
    store[t] = 0;
    // The serial is not lowered, so the other machines keep their numbers.
    for (int n = serial(store); n >= 1; --n) {
        auto it = store.find(std::to_string(n));
        if (it != store.end() && it->is_string() && it->get<std::string>() == t) {
            store.erase(it);
            break;
        }
    }
}

}  // namespace

void cheat_set_progress(int house, int s) {
    const int p = get_progress(house);
    std::optional<nlohmann::json> store = load_saved_map(collection_map);
    if (store && store->is_object()) {
        // From 2 to 5 this collects stages 2, 3 and 4; from 5 to 2 the loop below undoes 4, 3 and
        // 2.
        for (int i = p; i < s; ++i) {
            if (auto t = machine_of(house, i)) collect(*store, *t, house, i);
        }
        for (int i = p; i > s; --i) {
            if (auto t = machine_of(house, i - 1)) give_back(*store, *t, house);
        }
    }
    set_progress(house, s);
    if (store && store->is_object()) save_saved_map(collection_map, *store);
}

}  // namespace wy::game
