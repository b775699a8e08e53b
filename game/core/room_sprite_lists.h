#pragma once
// The run-time sprites each room loads when it is entered through a room change, and their
// loading (load_res).
#include <optional>
#include <string>
#include <vector>

namespace wy::game {

struct SpriteEntry {
    std::string name;           // the global that receives the sprite
    std::string file;           // below the size tree ("g2_wash/spr_g2_dirt_strip4.png")
    std::optional<int> xo, yo;  // origin in sd pixels; absent: the centre of one frame
    int strip = 1;              // frames side by side
    std::string pack = "default";
};

// The room's list for the current house, stage and language; empty for a room without one.
std::vector<SpriteEntry> room_sprite_list(int room);

// Frees the sprites of the room being left and loads the target room's list; nothing when
// the pause room is left or entered.
void load_res(int target);

}  // namespace wy::game
