/*
 * Keeps the collection map, a flat JSON object. Under a machine's name stands its state, with 0
 * for not yet opened; the same name with "_house" and "_lvl" holds the place of its latest
 * recorded assembly, and the keys "1" up to the value of "serial" list the machines in the order
 * they were opened. Start-up builds the map from stage progress or carries an older name over, and
 * later assemblies load, change and save it. Both ways go through record(), so a rebuilt map has
 * the same shape as a played one.
 */
#include "game/menus/collection/collection_store.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/files/stored_number.h"
#include "game/content/stages.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/saved_maps.h"

namespace wy::game {
namespace {

// The 36 collectable machines, page by page.
constexpr std::array<std::string_view, 36> album_order = {"bulldozer",
                                                          "truck_crane1",
                                                          "concrete_mixer",
                                                          "garbage_truck",
                                                          "g87_move_tree",
                                                          "trimming_machine",
                                                          "aerial_platform",
                                                          "truck2",
                                                          "excavator",
                                                          "concrete_pump",
                                                          "g58_pickup",
                                                          "pipelayer",
                                                          "g63_tilt_truck",
                                                          "g88_front_loader",
                                                          "truck-crane",
                                                          "g66_crushing_roller",
                                                          "logger",
                                                          "auger",
                                                          "truck4",
                                                          "g74_fire_truck",
                                                          "flatbed_truck",
                                                          "g59_sideways_platform",
                                                          "g56_asphalt_roller",
                                                          "truck3",
                                                          "g99_ambulance",
                                                          "g55_paver",
                                                          "soger",
                                                          "g47_moving_truck",
                                                          "dumper",
                                                          "destroyer",
                                                          "truck1",
                                                          "truck_crane2",
                                                          "g82_minivan",
                                                          "hydro_hammer",
                                                          "g85_water_carrier",
                                                          "pogruzchik"};

// Stage data may still give this name, so new_store() and collection_set_prog() turn it into
// "excavator" before recording.
constexpr const char* old_excavator = "g138_excavator";

// A missing key or a value that is no number reads as 0, the same as a machine not yet opened.
double number_at(const nlohmann::json& map, const std::string& key) {
    auto it = map.find(key);
    return it != map.end() && it->is_number() ? it->get<double>() : 0;
}

// The stored serial as a count: never negative, and never more than the entries the map has,
// since each serial number names one entry.
int serial_at(const nlohmann::json& map) {
    return files::stored_int(number_at(map, "serial"), 0, static_cast<int>(map.size()));
}

bool is_text(const nlohmann::json& value, std::string_view text) {
    // The type is tested first because get_ref throws on a value that is not a string.
    return value.is_string() && value.get_ref<const std::string&>() == text;
}

// Marks the machine as assembled at (house, stage), as a new assembly does: true when that
// opened it.
bool record(nlohmann::json& store, const std::string& name, int house, int stage) {
    // Written before the state is looked at, so assembling an opened machine again still updates
    // its place.
    store[name + "_house"] = house;
    store[name + "_lvl"] = stage;
    auto it = store.find(name);
    // The name must already be a key to count as collectable. Any state but 0 returns here, so a
    // placed machine is not set back to 1.
    if (it == store.end() || number_at(store, name) != 0)
        return false;  // not collectable, or opened
    *it = 1;
    // With a serial of 2 the new machine goes under the key "3" and the serial becomes 3.
    int serial = serial_at(store) + 1;
    store["serial"] = serial;
    store[std::to_string(serial)] = name;
    return true;
}

// Carries the state of the machine's older name over to its own, whatever it is (opened or
// placed), when it is further on; true when it did.
bool migrate_excavator(nlohmann::json& store) {
    double old_state = number_at(store, old_excavator);
    double state = number_at(store, "excavator");
    // An old state of 2 against 1 is carried over; 1 against 1, or no old entry at all, changes
    // nothing. The old keys stay in the map, but after the copy the states are equal, so the next
    // start stops here.
    if (old_state <= state) return false;
    // The empty suffix copies the state itself; a place the older name lacks leaves the present
    // one alone.
    for (const char* suffix : {"", "_lvl", "_house"}) {
        std::string from = std::string(old_excavator) + suffix;
        if (store.contains(from)) store[std::string("excavator") + suffix] = store[from];
    }
    // An excavator opened under its own name already has its serial entry.
    if (state == 0) {
        int serial = serial_at(store);
        // Serial keys start at 1, so the last one is included. Renaming the entry in place keeps
        // the excavator's position in the order.
        for (int n = 1; n <= serial; ++n) {
            auto it = store.find(std::to_string(n));
            if (it != store.end() && is_text(*it, old_excavator)) *it = "excavator";
        }
    }
    auto last = store.find("last_machine");
    if (last != store.end() && is_text(*last, old_excavator)) *last = "excavator";
    return true;
}

// The store rebuilt from the progress map: every machine of a built stage counts as opened.
nlohmann::json new_store() {
    nlohmann::json store = {{"serial", 0}, {"last_machine", ""}};
    // The zeros have to come first: record() takes a name without a key for a machine that can't
    // be collected.
    for (std::string_view name : album_order) store[std::string(name)] = 0;
    int houses = static_cast<int>(global.buildings_order_list.size());
    for (int house = 0; house < houses; ++house) {
        // The progress is a count of built stages: 3 means that stages 0, 1 and 2 are recorded.
        for (int stage = 0; stage < get_progress(house); ++stage) {
            std::string name = get_stage_tran_name(house, stage).value_or("");
            if (name == old_excavator) name = "excavator";
            if (name.empty()) continue;
            global.new_collect = 1;
            // A machine used in several stages gets one serial entry, from the first of them, and
            // keeps the house and stage of the last.
            record(store, name, house, stage);
        }
    }
    return store;
}

}  // namespace

// Saves just when the map was created or the excavator carried over; the album order is filled in
// either case, so it doesn't depend on what was stored.
void collection_init() {
    auto stored = load_saved_map(collection_file);
    if (!stored) {
        save_saved_map(collection_file, new_store());
    } else if (migrate_excavator(*stored)) {
        save_saved_map(collection_file, *stored);
    }
    global.transport_list.assign(album_order.begin(), album_order.end());
}

void collection_set_prog(const std::string& transport, int house, int stage) {
    std::string name = transport == old_excavator ? "excavator" : transport;
    auto store = load_saved_map(collection_file);
    // Without a usable object nothing is recorded or saved, and the globals keep their values.
    if (!store || !store->is_object()) return;
    if (record(*store, name, house, stage)) {
        global.new_collect = 1;
        global.collection_opened_machine = name;
        (*store)["last_machine"] = name;
    } else {
        // A machine opened before clears the name left by an earlier assembly, so it isn't taken
        // for newly opened. new_collect is left as it was.
        global.collection_opened_machine = "";
        (*store)["last_machine"] = "";
    }
    // Saved even when nothing was opened, since record() has changed the house and stage.
    save_saved_map(collection_file, *store);
}

}  // namespace wy::game
