#pragma once
// The sprite lists the rooms load when they are entered, for a given house, stage and language:
// the same entries the game's room loader builds, so the asset tree can be made and checked
// against exactly what the game will ask for.
#include <optional>
#include <string>
#include <vector>

namespace wy::assets {

struct SpriteEntry {
    std::string name;  // global that receives the sprite
    std::string file;  // below the size folder, as the list writes it (any case)
    std::optional<int> xo, yo;
    int strip = 1;
    std::string pack = "default";  // pack id; "default": the built-in tree
};

struct RoomContext {
    int house = 0;
    int stage = 0;
    std::string language = "en";
    int map_positions = 15;  // houses on the map order (the premenu's cards)
};

// Rooms that load a list when entered.
const std::vector<int>& rooms_with_lists();

// The list of `room` in `context`; empty for a room without one (or room 13 on a stage
// without a scene).
std::vector<SpriteEntry> room_sprite_list(int room, const RoomContext& context);

// The 19 language codes, English first.
const std::vector<std::string>& language_codes();

}  // namespace wy::assets
