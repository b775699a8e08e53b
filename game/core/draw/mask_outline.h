#pragma once
// A polygon wrapped around the solid shape of an instance's precise mask, the way a band
// shrinks onto an object: points start on the bounding box and creep toward its centre until
// they touch the mask. The repair game's tools travel around each rust spot along one.
#include <vector>

#include "engine/render/mask.h"
#include "engine/runtime/instance.h"

namespace wy::game {

// Outline points in room coordinates, index for index, clockwise on the screen from the
// box's top-left corner; the last point is followed by the first. Never empty.
struct PolyOutline {
    std::vector<double> xs, ys;
};

// The instance's mask placed at its position, scale and angle. The 4g - 4 points of a g by g
// grid's border (g below 2 counts as 2) move toward the box's centre in passes that take
// 0, 1, 2 ... 99 % of what is left of their way, each stopping just outside the mask; then a
// point is kept only when it lies farther than `cut` from the point kept before it.
PolyOutline object_poly_in(const Instance& inst, const SpriteMask& mask, int g, double cut);

// The older outline, which nothing calls: the same border points creep toward the instance's
// own position in passes of 0, 5 ... 95 %, and a point moves only while the straight lines
// from its new place to both neighbours (as they lie now) stay clear of the mask; otherwise it
// is caught. No thinning: all 4g - 4 points come back.
PolyOutline object_poly(const Instance& inst, const SpriteMask& mask, int g);

}  // namespace wy::game
