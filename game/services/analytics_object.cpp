#include "game/services/analytics_object.h"

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/util/analytics.h"
#include "game/core/util/names.h"

namespace wy::game {
namespace {

// The analytics type of a mini-game room; empty for any other room.
std::string mini_game_type(int room) {
    switch (room) {
        case rm_g1_assemble:
            return "puzzle";
        case rm_g3_fueling:
            return "fuel_station";
        case rm_g4_building:
            return "build_house";
        case rm_g5_repair:
            return "repairs";
        case rm_g2_wash:
            return "washing";
        default:
            return "";
    }
}

}  // namespace

void obj_analytics::create() { persistent = true; }

void obj_analytics::renew_house_name() {
    h_name = get_name_house(global.cur_house).value_or("") + "_1session";
}

void obj_analytics::room_start() {
    renew_house_name();
    std::string type = mini_game_type(rt().room());
    if (!type.empty() && !rt().room_resumed()) {
        game_type = type;
        complete = 0;
    }
}

void obj_analytics::room_end() { renew_house_name(); }

std::string obj_analytics::room_label() const {
    int room = rt().room();
    std::string house = get_name_house(global.cur_house).value_or("");
    if (!mini_game_type(room).empty()) {
        return "level_" + house + "_" + game_type + "_" + std::to_string(global.cur_stage + 1);
    }
    if (room == rm_menu) return "level_" + house;
    if (room == rm_parade) return "level_" + house + "_parade";
    std::string name = rt().room_get_name(room);
    return "level_" + (name.size() > 3 ? name.substr(3) : std::string());
}

void obj_analytics::alarm_event(int n) {
    if (n == tick_total) {
        send_event("10_sec_cutoff", "total");
        alarm[tick_total] = tick_steps;
    } else if (n == tick_room) {
        send_event("10_sec_cutoff", room_label());
        alarm[tick_room] = tick_steps;
    }
}

}  // namespace wy::game
