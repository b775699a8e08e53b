/*
 * Translates house and room numbers into fixed names, using the number as the index into a table.
 * lookup does the range check for all the tables and turns an empty entry into no name, which is
 * how gaps in the numbering are written. House 100 is answered apart from the tables, because its
 * name depends on the racing flags at the time of the call.
 */
#include "game/core/util/names.h"

#include <array>
#include <string_view>

#include "game/core/state/global_state.h"

namespace wy::game {
namespace {

using Name = std::string_view;  // empty: none

template <std::size_t N>
std::optional<std::string> lookup(const std::array<Name, N>& table, int index) {
    // The order matters: the table is read only after both range tests have passed. The cast keeps
    // the comparison signed, and N follows the table, so a longer table needs no change here.
    if (index < 0 || index >= static_cast<int>(N) || table[index].empty()) return std::nullopt;
    return std::string(table[index]);
}

// The position is the house number, from 0 for "red_house" to 14 for "earth_day". A name inserted
// in the middle would renumber all that follow.
constexpr std::array<Name, 15> house_names = {
    "red_house", "pool_arbor", "green_house", "water_mill", "small_bridge",
    "forge",     "fountain",   "hospital",    "well",       "market",
    "new_house", "orangery",   "new_year",    "tutorial",   "earth_day"};

// Indexed by room number, so the empty entries must stay: without the one at 2, "rm_start" would
// move from 6 to 5.
constexpr std::array<Name, 21> room_names = {"rm_cheat_menu_stages",
                                             "rm_test_menu_map",
                                             "",
                                             "rm_cheat_menu_houses",
                                             "rm_comics",
                                             "",
                                             "rm_start",
                                             "rm_menu_map",
                                             "",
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
                                             "rm_pause"};

// Uses the numbering of room_names and has to be kept in step with it. The names lack the "rm_"
// and "g1_" style prefixes, and room 1 has no short name.
constexpr std::array<Name, 21> short_room_names = {"cheat_menu_stages",
                                                   "",
                                                   "",
                                                   "cheat_menu_houses",
                                                   "comics",
                                                   "",
                                                   "start",
                                                   "menu_map",
                                                   "",
                                                   "menu",
                                                   "collection",
                                                   "assemble",
                                                   "fueling",
                                                   "building",
                                                   "repair",
                                                   "parade",
                                                   "wash",
                                                   "parental_d",
                                                   "langsel",
                                                   "loading",
                                                   "pause"};

// Also indexed by room number: 5 is "racing", although room_names has no name for it, and 11 is
// "puzzle", whose short room name is "assemble". The table ends at 16, so rooms 17 to 20 get
// nothing through the range check.
constexpr std::array<Name, 17> game_types = {
    "",       "", "",       "", "",       "racing",       "",
    "",       "", "",       "", "puzzle", "fuel_station", "build_house",
    "repair", "", "washing"};

constexpr int seasonal_house = 100;

}  // namespace

std::optional<std::string> get_name_house(int house) {
    // 100 lies outside the house table, so it is settled before the lookup. With both flags on,
    // "halloween" wins; with neither there is no name.
    if (house == seasonal_house) {
        if (global.racing_halloween_on) return "halloween";
        if (global.racing_india_on) return "diwali";
        return std::nullopt;
    }
    return lookup(house_names, house);
}

std::optional<std::string> get_name_room(int room) { return lookup(room_names, room); }

std::optional<std::string> get_name_analytics(int kind, int room) {
    if (kind == 1) return lookup(short_room_names, room);
    if (kind == 2) return lookup(game_types, room);
    return std::nullopt;
}

}  // namespace wy::game
