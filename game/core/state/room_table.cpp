/*
 * Maps a room number to its name by array index; the range check catches values such as the -1 and
 * -4 that the global room fields start with.
 */
#include "game/core/state/room_table.h"

namespace wy::game {

const char* room_name(int number) {
    // The order must match RoomNumber, as names[6] has to be "rm_start"; an entry left out would
    // shift the names after it and leave a null at the end.
    static const char* const names[room_count] = {
        "rm_cheat_menu_stages",
        "rm_menu_map_blur",
        "rm_g6_pit_stop",
        "rm_cheat_menu_houses",
        "rm_comics",
        "rm_g6_racing",
        "rm_start",
        "rm_menu_map",
        "rm_premenu_cards",
        "rm_menu",
        "rm_collection",
        "rm_g1_assemble",
        "rm_g3_fueling",
        "rm_g4_building",
        "rm_g5_repair",
        "rm_parade",
        "rm_g2_wash",
        "rm_parental_d",
        "rm_langsel",
        "rm_loading",
        "rm_pause",
    };
    return number >= 0 && number < room_count ? names[number] : "<undefined>";
}

}  // namespace wy::game
