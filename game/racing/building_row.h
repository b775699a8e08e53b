#pragma once
// The row of houses along a seasonal track and the anchors its decorations hang at.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/renderer.h"

namespace wy::game {

struct BuildingRow {
    int num = 0;                  // slots
    std::vector<SpriteId> spr;    // house image by variant
    std::vector<int> order;       // variant of each slot
    std::vector<double> x_coord;  // centre of each slot
    std::vector<double> y_coord;
    std::vector<std::pair<double, double>> assemble_coord;  // decoration anchors
};

// The house image of a variant (0-based) in the season ("halloween" or "india").
std::string row_house_file(const std::string& season, int variant);
inline constexpr int halloween_variants = 11;
inline constexpr int diwali_variants = 16;

// Lays out the Halloween row: two of each variant, shuffled, 10 px apart on the line y 340.
BuildingRow halloween_row();
// Lays out the Diwali row; a lever_garland_with_bulbs race keeps the order and closes up
// slots 9 to 15.
BuildingRow diwali_row(const std::string& first_challenge);

}  // namespace wy::game
