#pragma once
// Screen fitting: view 0 shows the full room width with the display's shape (in landscape,
// the aspect capped at 2.048), centred vertically, rendered at the display's resolution. The
// results go into the global state: deltaH, surface_ratio and the rest.
namespace wy::game {

constexpr double max_screen_ratio = 2.048;

void fitToScreen();

}  // namespace wy::game
