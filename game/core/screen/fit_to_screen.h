#pragma once
// Screen fitting: view 0 keeps its width and takes the display's shape (in landscape, the aspect
// capped at 2.048), centred vertically on the room's own view, rendered at the display's
// resolution. The results go into the global state: deltaH (half of what the view falls short
// of the room's view height), surface_ratio and the rest. With the developer switch, fitting
// also shows the debug overlay.
namespace wy::game {

constexpr double max_screen_ratio = 2.048;

void fitToScreen();

// The older fitting, which nothing calls: the same without the test for the render surface,
// without turning a portrait display to landscape and without setting surface_ratio,
// surface_ratio_max and pc_scale_start.
void fitToScreen_old();

}  // namespace wy::game
