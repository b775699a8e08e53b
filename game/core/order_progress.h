#pragma once
// Progress read across the map order. Nothing calls these yet.
namespace wy::game {

// The number of order positions whose house is one stage short of finished.
int get_proggress_houses();

// Like clamp_house, but answers an order position and tests the include flag by position: the
// house's own position when it stands at one of the positions 0 to last_position with its flag
// set; else the position of the house clamped into lowest_id to the highest id seen there,
// when that position's flag is set; else 0.
int clamp_house_new(int house, int lowest_id, int last_position);

}  // namespace wy::game
