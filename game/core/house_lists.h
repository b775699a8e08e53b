#pragma once
// The house order of the map: buildings_order_list (house ids by order position) with the
// parallel include_build, pos_x_list and pos_y_list, and buildings_cnt.
namespace wy::game {

// Rebuilds the four lists from the fixed table for the current switches, tutorial state and
// A/B group. The order list is never empty and the other three are at least as long.
void houses_lists_creation_func();

// The order position of the house, or -1 when it has none.
int house_position(int house);
// The include flag at an order position; 0 outside the list.
int included_at(int position);

}  // namespace wy::game
