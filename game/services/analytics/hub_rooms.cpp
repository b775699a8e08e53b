/*
 * Maps rooms to the names used in analytics events. One table serves the game type, the tutorial
 * key and the mini-game test, while room_heartbeat_label() adds the house and stage and handles
 * rooms outside the table.
 */
#include "game/services/analytics/hub_rooms.h"

#include "engine/runtime/runtime.h"
#include "game/core/state/room_table.h"
#include "game/core/util/names.h"

namespace wy::game {
namespace {

struct HubRoom {
    int room;
    const char* game_type;
    const char* tutorial_key;
};

// A row added here also makes its room a mini-game room, since is_mini_game_room() excludes only
// the parade.
constexpr HubRoom hub_rooms[] = {
    {rm_g1_assemble, "puzzle", "puzzle"},    {rm_g2_wash, "washing", "washing"},
    {rm_g3_fueling, "fuel_station", "fuel"}, {rm_g4_building, "build_house", "building"},
    {rm_g5_repair, "repairs", "repair"},     {rm_parade, "final_movie", "final_movie"},
};

const HubRoom* find_room(int room) {
    for (const HubRoom& r : hub_rooms) {
        if (r.room == room) return &r;
    }
    return nullptr;
}

}  // namespace

std::string hub_game_type(int room) {
    const HubRoom* r = find_room(room);
    return r ? r->game_type : "";
}

std::string hub_tutorial_key(int room) {
    const HubRoom* r = find_room(room);
    return r ? r->tutorial_key : "";
}

bool is_mini_game_room(int room) { return find_room(room) && room != rm_parade; }

std::optional<std::string> room_heartbeat_label(int room, int house, int stage) {
    std::string house_name = get_name_house(house).value_or("");
    if (is_mini_game_room(room)) {
        // For stage 2 the label ends in "_3"; a name that is not found leaves its place empty
        // between the underscores.
        return "level_" + house_name + "_" + get_name_analytics(2, room).value_or("") + "_" +
               std::to_string(stage + 1);
    }
    if (room == rm_menu) return "level_" + house_name;
    if (room == rm_parade) return "level_" + house_name + "_parade";
    if (room == rm_langsel || room == rm_loading || room == rm_pause) return std::nullopt;
    // Rooms without an analytics name (the pit stop, the race, the cards) use their own.
    std::string name = get_name_room(room).value_or(rt().room_get_name(room));
    // Cuts a three-character prefix, such as the "rm_" of "rm_menu". A name of three characters or
    // fewer leaves just "level_".
    return "level_" + (name.size() > 3 ? name.substr(3) : std::string());
}

}  // namespace wy::game
