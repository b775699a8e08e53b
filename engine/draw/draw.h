#pragma once
// The game's drawing functions: sprites, shapes and text into the current target, with the draw
// colour, alpha and text alignment of the running game for the draws that don't name them.
#include <array>
#include <string>

#include "engine/render/renderer.h"

namespace wy {

constexpr HAlign fa_left = HAlign::left;
constexpr HAlign fa_center = HAlign::center;
constexpr HAlign fa_right = HAlign::right;
constexpr VAlign fa_top = VAlign::top;
constexpr VAlign fa_middle = VAlign::middle;
constexpr VAlign fa_bottom = VAlign::bottom;

// --- Draw state ---
void draw_set_colour(Colour c);
Colour draw_get_colour();
void draw_set_alpha(double alpha);
double draw_get_alpha();
void draw_set_halign(HAlign h);
void draw_set_valign(VAlign v);
HAlign draw_get_halign();
VAlign draw_get_valign();

// --- Sprites (white, at the draw alpha, unless named) ---
void draw_sprite(SpriteId s, int frame, double x, double y);
void draw_sprite_ext(SpriteId s, int frame, double x, double y, double xscale, double yscale,
                     double angle, Colour colour, double alpha);
void draw_sprite_part(SpriteId s, int frame, double left, double top, double w, double h, double x,
                      double y);
void draw_sprite_part_ext(SpriteId s, int frame, double left, double top, double w, double h,
                          double x, double y, double xscale, double yscale, Colour colour,
                          double alpha);
void draw_sprite_stretched(SpriteId s, int frame, double x, double y, double w, double h);
void draw_sprite_stretched_ext(SpriteId s, int frame, double x, double y, double w, double h,
                               Colour colour, double alpha);
// The frame on four corners: top-left, top-right, bottom-right, bottom-left.
void draw_sprite_pos(SpriteId s, int frame, double x1, double y1, double x2, double y2, double x3,
                     double y3, double x4, double y4, double alpha);

// --- Shapes (draw colour and alpha) ---
void draw_clear(Colour c);
void draw_clear_alpha(Colour c, double alpha);
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
void draw_rectangle_colour(double x1, double y1, double x2, double y2, Colour c, bool outline);
void draw_roundrect(double x1, double y1, double x2, double y2, double radius, bool outline);
void draw_circle(double x, double y, double r, bool outline);
void draw_ellipse(double x1, double y1, double x2, double y2, bool outline);
void draw_line(double x1, double y1, double x2, double y2);
void draw_line_width(double x1, double y1, double x2, double y2, double width);
void draw_line_width_colour(double x1, double y1, double x2, double y2, double width, Colour c1,
                            Colour c2);
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3);

// --- Text in the default font ("\n" breaks lines), aligned by the draw state ---
void draw_text(double x, double y, const std::string& text);
void draw_text_colour(double x, double y, const std::string& text, Colour c, double alpha);
void draw_text_transformed(double x, double y, const std::string& text, double xscale,
                           double yscale, double angle);
int string_width(const std::string& text);
int string_height(const std::string& text);

}  // namespace wy
