/*
 * Free functions that pass each draw to the running game's renderer, filling in what the caller
 * left out. The draw colour, alpha and alignment live in the renderer's defaults, not here, so a
 * setter affects later draws that read them and stays in force until it is set again. Arguments
 * that name a colour or alpha replace the stored one; the two are not multiplied.
 */
#include "engine/draw/draw.h"

#include "engine/runtime/runtime.h"

namespace wy {
namespace {

// Looked up on every call, so no renderer reference is held here between draws.
Renderer& ren() { return rt().renderer(); }
// A reference into the renderer's own defaults: the setters below write through it, and a copy
// would lose their changes.
DrawDefaults& state() { return ren().defaults(); }

}  // namespace

void draw_set_colour(Colour c) { state().colour = c; }
Colour draw_get_colour() { return state().colour; }
// Stored as given, with no clamp to the range 0 to 1 at this point.
void draw_set_alpha(double alpha) { state().alpha = alpha; }
double draw_get_alpha() { return state().alpha; }
void draw_set_halign(HAlign h) { state().halign = h; }
void draw_set_valign(VAlign v) { state().valign = v; }
HAlign draw_get_halign() { return state().halign; }
VAlign draw_get_valign() { return state().valign; }

// Tinted with c_white, not the draw colour: after draw_set_colour(c_red) a sprite still goes out
// white, while the draw alpha does apply.
void draw_sprite(SpriteId s, int frame, double x, double y) {
    ren().draw_sprite_ext(s, frame, x, y, 1, 1, 0, c_white, state().alpha);
}

// Reads nothing from the draw state. With a draw alpha of 0.5 and an alpha argument of 1, the
// renderer gets 1, so a caller who wants the fade must pass draw_get_alpha() in.
void draw_sprite_ext(SpriteId s, int frame, double x, double y, double xscale, double yscale,
                     double angle, Colour colour, double alpha) {
    ren().draw_sprite_ext(s, frame, x, y, xscale, yscale, angle, colour, alpha);
}

void draw_sprite_part(SpriteId s, int frame, double left, double top, double w, double h, double x,
                      double y) {
    ren().draw_sprite_part_ext(s, frame, left, top, w, h, x, y, 1, 1, c_white, state().alpha);
}

void draw_sprite_part_ext(SpriteId s, int frame, double left, double top, double w, double h,
                          double x, double y, double xscale, double yscale, Colour colour,
                          double alpha) {
    ren().draw_sprite_part_ext(s, frame, left, top, w, h, x, y, xscale, yscale, colour, alpha);
}

void draw_sprite_stretched(SpriteId s, int frame, double x, double y, double w, double h) {
    ren().draw_sprite_stretched_ext(s, frame, x, y, w, h, c_white, state().alpha);
}

void draw_sprite_stretched_ext(SpriteId s, int frame, double x, double y, double w, double h,
                               Colour colour, double alpha) {
    ren().draw_sprite_stretched_ext(s, frame, x, y, w, h, colour, alpha);
}

// The corners go on as x, y pairs in the order given. The alpha is the argument, not the draw
// alpha, and the tint is fixed to white.
void draw_sprite_pos(SpriteId s, int frame, double x1, double y1, double x2, double y2, double x3,
                     double y3, double x4, double y4, double alpha) {
    ren().draw_sprite_quad(s, frame, {x1, y1, x2, y2, x3, y3, x4, y4}, c_white, alpha);
}

// Clears with alpha 1 whatever the draw alpha is; draw_clear_alpha is the way to clear to a
// translucent target.
void draw_clear(Colour c) { ren().draw_clear(c, 1); }
void draw_clear_alpha(Colour c, double alpha) { ren().draw_clear(c, alpha); }

void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
    ren().draw_rectangle(x1, y1, x2, y2, state().colour, state().alpha, outline);
}

// Only the colour is replaced; the alpha still comes from the draw state.
void draw_rectangle_colour(double x1, double y1, double x2, double y2, Colour c, bool outline) {
    ren().draw_rectangle(x1, y1, x2, y2, c, state().alpha, outline);
}

void draw_roundrect(double x1, double y1, double x2, double y2, double radius, bool outline) {
    ren().draw_roundrect(x1, y1, x2, y2, radius, state().colour, state().alpha, outline);
}

void draw_circle(double x, double y, double r, bool outline) {
    ren().draw_circle(x, y, r, state().colour, state().alpha, outline);
}

void draw_ellipse(double x1, double y1, double x2, double y2, bool outline) {
    ren().draw_ellipse(x1, y1, x2, y2, state().colour, state().alpha, outline);
}

// Lines narrow down in steps: this fixes the width at 1, draw_line_width fills both end colours
// from the draw colour, and draw_line_width_colour adds the draw alpha and makes the one renderer
// call.
void draw_line(double x1, double y1, double x2, double y2) { draw_line_width(x1, y1, x2, y2, 1); }

void draw_line_width(double x1, double y1, double x2, double y2, double width) {
    draw_line_width_colour(x1, y1, x2, y2, width, state().colour, state().colour);
}

void draw_line_width_colour(double x1, double y1, double x2, double y2, double width, Colour c1,
                            Colour c2) {
    ren().draw_line(x1, y1, x2, y2, width, c1, c2, state().alpha);
}

void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3) {
    ren().draw_triangle(x1, y1, x2, y2, x3, y3, state().colour, state().alpha);
}

void draw_text(double x, double y, const std::string& text) {
    draw_text_colour(x, y, text, state().colour, state().alpha);
}

// Takes colour and alpha from the arguments but the alignment from the draw state, so a fa_center
// left over from an earlier text shifts this one too.
void draw_text_colour(double x, double y, const std::string& text, Colour c, double alpha) {
    ren().draw_text(x, y, text, state().halign, state().valign, c, alpha, 1, 1, 0);
}

void draw_text_transformed(double x, double y, const std::string& text, double xscale,
                           double yscale, double angle) {
    ren().draw_text(x, y, text, state().halign, state().valign, state().colour, state().alpha,
                    xscale, yscale, angle);
}

// No scale is passed, so for draw_text_transformed the caller has to apply xscale and yscale to
// these sizes.
int string_width(const std::string& text) { return ren().string_width(text); }
int string_height(const std::string& text) { return ren().string_height(text); }

}  // namespace wy
