#pragma once
// Text and sprites with an outline of another colour: the same picture drawn at the four
// diagonal offsets in the outline colour, then once in place. Texts use the current font,
// alignment and draw alpha; "#" in a text breaks the line.
#include <string>

#include "engine/core/colour.h"
#include "engine/render/renderer.h"

namespace wy::game {

// One-pixel outline; the draw colour is the text colour afterwards.
void draw_text_outline(double x, double y, const std::string& text, Colour colour, Colour outline);
// The same, the text scaled on both axes and turned by the angle (degrees).
void draw_text_outline_t(double x, double y, const std::string& text, Colour colour, Colour outline,
                         double scale, double angle);

// The sprite at the calling instance's frame, angle and blend colour, opaque, at (x ± d,
// y ± d) through the shader; then the shader is switched off, the draw colour set to white and
// the caller drawn as usual.
void draw_sprite_outline(double x, double y, double xscale, double yscale, SpriteId sprite,
                         ShaderId shader, double d);
// The sprite at (x ± 1, y ± 1) blended with the outline colour, then at (x, y) blended with
// the colour, all opaque.
void draw_sprite_oext(SpriteId sprite, int frame, double x, double y, double xscale, double yscale,
                      double angle, Colour colour, Colour outline);

}  // namespace wy::game
