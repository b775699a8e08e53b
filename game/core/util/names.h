#pragma once
// Names of houses and rooms as analytics events and menus carry them. Nothing (an empty
// optional) stands for a number without a name.
#include <optional>
#include <string>

namespace wy::game {

// "red_house" ... "earth_day" for 0 to 14; house 100 is "halloween" or "diwali" while that
// racing mode is on.
std::optional<std::string> get_name_house(int house);
// The room's full name ("rm_start"); room 1 is "rm_test_menu_map"; rooms 2, 5 and 8 have none.
std::optional<std::string> get_name_room(int room);
// Kind 1: the short room name ("start"); kind 2: the game type of a mini-game room ("puzzle").
std::optional<std::string> get_name_analytics(int kind, int room);

}  // namespace wy::game
