#pragma once
// The protected maps of the save folder (player.map, rateUs.map, collection.map,
// loaded_pack.map) as the game reads and writes them: a damaged file is kept aside before
// anything new is written over it, and one that could not be kept aside is held: the game runs
// on what it has in memory and never writes that file during the run.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wy::game {

// The map stored under the name in the save folder; nullopt when there is none or it is
// damaged, in which case it is kept aside first (keep_damaged_map_aside).
std::optional<nlohmann::json> load_saved_map(std::string_view name);
// Keeps the damaged file aside (numbered copies beside it); when that fails the name is held.
// True when it was kept.
bool keep_damaged_map_aside(std::string_view name);
// Writes the map atomically; false when the write failed or the name is held.
bool save_saved_map(std::string_view name, const nlohmann::json& map);

}  // namespace wy::game
