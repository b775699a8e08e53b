/*
 * Draws the four diagonal copies first and the real picture last, so that the picture covers their
 * middles and only the rims stay visible. The plain text version is the transformed one at scale 1
 * and angle 0. Of the two sprite functions, one takes frame, angle and blend from the calling
 * instance, the other from its arguments.
 */
#include "game/core/draw/outlined.h"

#include <array>
#include <cmath>

#include "engine/draw/draw.h"
#include "engine/draw/shader.h"
#include "engine/runtime/runtime.h"

namespace wy::game {
namespace {

struct Offset {
    double dx, dy;
};
// The order the outline copies go in.
constexpr std::array<Offset, 4> diagonals = {{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};

std::string with_line_breaks(std::string text) {
    for (char& c : text) {
        if (c == '#') c = '\n';
    }
    return text;
}

}  // namespace

void draw_text_outline(double x, double y, const std::string& text, Colour colour, Colour outline) {
    draw_text_outline_t(x, y, text, colour, outline, 1, 0);
}

void draw_text_outline_t(double x, double y, const std::string& text, Colour colour, Colour outline,
                         double scale, double angle) {
    std::string lines = with_line_breaks(text);
    draw_set_colour(outline);
    // The offsets are not multiplied by the scale, so the copies stay one unit off at any text
    // size.
    for (Offset o : diagonals)
        draw_text_transformed(x + o.dx, y + o.dy, lines, scale, scale, angle);
    draw_set_colour(colour);
    draw_text_transformed(x, y, lines, scale, scale, angle);
}

void draw_sprite_outline(double x, double y, double xscale, double yscale, SpriteId sprite,
                         ShaderId shader, double d) {
    Instance* self = rt().self();
    if (!self) return;
    // image_index may lie between two frames: 2.7 draws frame 2.
    int frame = static_cast<int>(std::floor(self->image_index));
    shader_set(shader);
    for (Offset o : diagonals) {
        draw_sprite_ext(sprite, frame, x + o.dx * d, y + o.dy * d, xscale, yscale,
                        self->image_angle, self->image_blend, 1);
    }
    // The shader has to be off before draw_self, or the caller's own picture would pass through it
    // too.
    shader_reset();
    draw_set_colour(c_white);
    self->draw_self();
}

void draw_sprite_oext(SpriteId sprite, int frame, double x, double y, double xscale, double yscale,
                      double angle, Colour colour, Colour outline) {
    for (Offset o : diagonals) {
        draw_sprite_ext(sprite, frame, x + o.dx, y + o.dy, xscale, yscale, angle, outline, 1);
    }
    draw_sprite_ext(sprite, frame, x, y, xscale, yscale, angle, colour, 1);
}

}  // namespace wy::game
