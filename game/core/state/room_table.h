#pragma once
// The game's rooms by number, as the rest of the code addresses them.
namespace wy::game {

enum RoomNumber : int {
    rm_cheat_menu_stages = 0,
    rm_menu_map_blur = 1,
    rm_g6_pit_stop = 2,
    rm_cheat_menu_houses = 3,
    rm_comics = 4,
    rm_g6_racing = 5,
    rm_start = 6,
    rm_menu_map = 7,
    rm_premenu_cards = 8,
    rm_menu = 9,
    rm_collection = 10,
    rm_g1_assemble = 11,
    rm_g3_fueling = 12,
    rm_g4_building = 13,
    rm_g5_repair = 14,
    rm_parade = 15,
    rm_g2_wash = 16,
    rm_parental_d = 17,
    rm_langsel = 18,
    rm_loading = 19,
    rm_pause = 20,
};
constexpr int room_count = 21;

// The room's name ("rm_start"), or "<undefined>" for a number that names no room.
const char* room_name(int number);

}  // namespace wy::game
