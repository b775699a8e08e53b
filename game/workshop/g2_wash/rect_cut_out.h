#pragma once
// The soft rectangle mask of the wash layers (shd_rectCutOutSmooth): a picture shows only
// inside a rectangle of room coordinates, fading out over a border inside its edges.
#include "engine/render/renderer.h"

namespace wy::game {

inline constexpr const char* shd_rectCutOutSmooth = "shd_rectCutOutSmooth";

// The shader, added to the renderer on first use; -1 when the renderer refuses it.
ShaderId rect_cut_out_shader();

// Draws frame 0 of the sprite at (x, y) with the alpha, shown only inside (left, top, right,
// bottom) with a soft edge `border` wide. Nothing is drawn for an empty rectangle.
void draw_rect_cut_out(SpriteId sprite, double x, double y, double alpha, double left, double top,
                       double right, double bottom, double border);

}  // namespace wy::game
