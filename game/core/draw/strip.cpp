/*
 * Builds the vertex pairs of a band in order along it, side 0 before side 1, and uploads them.
 */
#include "game/core/draw/strip.h"

#include <algorithm>

namespace wy::game {

VertexBuilder build_strip(int segments, const Rect& frame_uv, StripLayout layout) {
    int n = std::max(segments, 2);
    VertexBuilder strip;
    for (int i = 0; i < n; ++i) {
        // Runs from 0 to exactly 1: n = 5 gives 0, 0.25, 0.5, 0.75, 1. The minimum of 2 keeps the
        // divisor from being 0.
        double along = static_cast<double>(i) / (n - 1);
        // Only the position is nudged; the texture still starts at 0.
        double t = i == 0 && layout != StripLayout::ring ? strip_first_t : along;
        for (int side = 0; side <= 1; ++side) {
            strip.position(t, side);
            if (layout == StripLayout::curve_across) {
                strip.texcoord(side, along);
            } else {
                strip.texcoord(frame_uv.left + (frame_uv.right - frame_uv.left) * along,
                               side == 0 ? frame_uv.bottom : frame_uv.top);
            }
        }
    }
    return strip;
}

VertexBufferId freeze_strip(int segments, const Rect& frame_uv, StripLayout layout) {
    return vertex_freeze(build_strip(segments, frame_uv, layout));
}

}  // namespace wy::game
