#pragma once
// The vertices of a textured band, built once and frozen: for segment i of n, two vertices at
// (t, side 0) and (t, side 1), drawn as one triangle strip. A shader places them: t is the
// parameter along the curve or the arc, the side the position across it.
#include "engine/draw/shader.h"

namespace wy::game {

enum class StripLayout {
    // 4-point curves: u runs along over the frame's rectangle; side 0 takes its bottom v, side 1
    // its top v. The first pair sits at t = 1/2048, where the curve still has a direction.
    curve_along,
    // 3-point curves: u is the side and v runs along, over the whole texture; first t 1/2048.
    curve_across,
    // Rings: like curve_along, but the first pair at t = 0.
    ring,
};

inline constexpr double strip_first_t = 1.0 / 2048.0;

// 2 × n vertices; a count below 2 counts as 2.
VertexBuilder build_strip(int segments, const Rect& frame_uv, StripLayout layout);

// The strip uploaded and frozen.
VertexBufferId freeze_strip(int segments, const Rect& frame_uv, StripLayout layout);

}  // namespace wy::game
