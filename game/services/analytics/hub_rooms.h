#pragma once
// What the analytics hub calls each room: the game type of a mini-game room, its key in the
// first-run tutorial events, and the label of the room heartbeat.
#include <optional>
#include <string>

namespace wy::game {

// "puzzle", "washing", "fuel_station", "build_house", "repairs" for the mini-game rooms and
// "final_movie" for the parade; empty for any other room.
std::string hub_game_type(int room);
// "puzzle", "washing", "fuel", "building", "repair", "final_movie"; empty elsewhere.
std::string hub_tutorial_key(int room);
bool is_mini_game_room(int room);
// The room heartbeat's label for the room and the current house and stage; nothing in the
// language screen, the loading room and the pause room.
std::optional<std::string> room_heartbeat_label(int room, int house, int stage);

}  // namespace wy::game
