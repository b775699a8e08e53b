/*
 * Writes the core's room settings into the setup it is given: the race room's width, and the start
 * room's single object and creation code.
 */
#include "game/core/rooms.h"

#include "game/core/start_room.h"
#include "game/core/state/room_table.h"

namespace wy::game {
namespace {

constexpr int race_room_width = 5760;
constexpr double room_centre_x = 512, room_centre_y = 288;

}  // namespace

void add_core_rooms(GameSetup& setup) {
    setup.room(rm_g6_racing).width = race_room_width;
    setup.place(rm_start, object_of<obj_start>(), room_centre_x, room_centre_y);
    setup.add_creation_code(rm_start, rm_start_creation);
}

}  // namespace wy::game
