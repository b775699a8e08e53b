#pragma once
// The content rows the game's design gives. The tool keeps them as they stand, and the puzzle
// art takes the given layouts; every other row of the puzzle layouts, build scenes, repair
// offsets and animation dimensions belongs to the art and is measured on it.
#include <optional>
#include <string_view>

namespace wy::assets {

// By the layout's first transport.
bool given_layout(std::string_view transport);
bool given_repair_row(std::string_view repair_name);
// By the row's first animation name.
bool given_anim_dim_row(std::string_view animation);
// A row of the scene of `house` and `stage` (none: the scene of every stage), counted from 0.
bool given_scene_row(int house, std::optional<int> stage, int row);

}  // namespace wy::assets
