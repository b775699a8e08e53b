#pragma once
// What a stage button of the cheat menu does to the save: the house's progress becomes s, and
// collection.map follows: machines of the stages passed are collected, machines of the stages
// undone are given back unless another house of the map order has passed a stage with them.
namespace wy::game {

void cheat_set_progress(int house, int s);

}  // namespace wy::game
