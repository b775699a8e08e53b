#pragma once
// Geometry the layout editor shares: an instance's box from its sprite, whether its origin
// lies inside the view, and the guide lines drawn while an element is dragged.
#include "engine/render/renderer.h"
#include "engine/runtime/instance.h"

namespace wy::game {

// The sprite's rectangle at the instance's place and scale (empty without a sprite).
Rect instance_box(const Instance& inst);
// True when the origin lies strictly inside the view's rectangle.
bool origin_in_view(const Instance& inst);
// Lines to every other instance in view that shares an origin coordinate or a box edge with
// the dragged one, shading from green there to red here.
void draw_guides(const Instance& dragged);

}  // namespace wy::game
