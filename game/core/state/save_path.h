#pragma once
// Where the game's own files live: every file it writes is in the save folder.
#include <string>
#include <string_view>

namespace wy::game {

// The path of a file in the current runtime's save folder ("player.map" -> "<save>/player.map").
std::string save_path(std::string_view name);

}  // namespace wy::game
