#pragma once
// The building room's view: fitted to the display, and on wide displays shifted per stage so
// that the stage's part of the house stays in sight. The view is the room's own, so the next
// room starts from its own again.
namespace wy::game {

// The shift of the stage in room units before scaling; positive moves the view down.
double building_view_shift(int house, int stage);

// Moves the view and the home button down by the stage's shift times (surface_ratio - 1).
void rm4_viewpos(int house, int stage);

// The room's creation step.
void rm_g4_building_creation();

}  // namespace wy::game
