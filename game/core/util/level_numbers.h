#pragma once
// Game numbering of an older layout in which houses 1 and 2 continued the stage numbers of
// house 0. Nothing calls these.
namespace wy::game {

// The game number n moved on by 18 while global.house is 1, by 32 while it is 2.
int get_gameN(int n);

// The level-pack check of that layout; it does nothing.
void check_lvlpack();

}  // namespace wy::game
