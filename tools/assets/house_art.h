#pragma once
// The houses the child builds, each drawn as what it is (a red house, a pool with an arbour, a
// greenhouse, a water mill, a bridge, a forge, a fountain, a hospital, the event houses), and
// grown part by part as its stages are built. The building scenes, the house-menu pictures and
// the map all draw a house through here, so they agree.
#include "tools/assets/canvas.h"

namespace wy::assets {

// House `house` as built up to `stage` (0-based; every stage from 0 on shown, a stage past the
// last shows the finished building), fitted into the box (x, y, w, h) standing on its bottom
// edge. Stage N shows stage N-1's building with more added; what a stage draws over an earlier
// part has whole-pixel edges where it stops.
void paint_house(Canvas& c, int house, int stage, double x, double y, double w, double h);

// The colour a house is known by: its walls, its blueprint's dot.
Colour house_colour(int house);

}  // namespace wy::assets
