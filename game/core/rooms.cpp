#include "game/core/rooms.h"

#include "game/core/start_room.h"
#include "game/core/state/room_table.h"
#include "game/services/analytics_object.h"

namespace wy::game {
namespace {

constexpr int race_room_width = 5760;
constexpr double room_centre_x = 512, room_centre_y = 288;

void setup_start_room(RoomDef& room) {
    room.instances.push_back({object_of<obj_analytics>(), 0, 0});
    room.instances.push_back({object_of<obj_start>(), room_centre_x, room_centre_y});
    room.creation_code = rm_start_creation;
}

}  // namespace

void add_rooms(Runtime& rt) {
    for (int n = 0; n < room_count; ++n) {
        RoomDef def;
        def.number = n;
        def.name = room_name(n);
        if (n == rm_g6_racing) def.width = race_room_width;
        if (n == rm_start) setup_start_room(def);
        rt.add_room(std::move(def));
    }
}

}  // namespace wy::game
