#pragma once
// The scenes of the building game: one list of layer rows per stage, and the load descriptor
// of each sprite a scene names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wy::game {

// The rows of the stage's scene, each an object in relaxed JSON wrapped in braces, backmost
// layer first. Empty when the pair has no scene; the tutorial house answers its one scene for
// every stage index.
std::vector<std::string> get_build_movie(int house, int stage);

// The forge's scenes (house 5), rows without their braces; empty for a stage outside 0-12.
// Only get_build_movie asks it.
std::vector<std::string> __forge_build_movie(int stage);

// Where a scene sprite loads from, for the building room's sprite list.
struct MovSprite {
    std::string name;                 // the sprite's global name
    std::string file;                 // path below the size folder
    std::optional<std::string> pack;  // the current house's pack, for art that lives in packs
    std::optional<int> yo;            // vertical origin in sd pixels
};

// `house` is the house being played, whose pack the art of pack houses loads from.
MovSprite mov_sprite(std::string_view name, int house);

// The same as one JSON object followed by a comma, ready to append to a room's sprite list:
// {"name":"spr_g4_tr1","file":"g4_building/spr_g4_tr1.json"},
std::string getMovSpr(std::string_view name, int house);

}  // namespace wy::game
