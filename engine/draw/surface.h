#pragma once
// Render targets: surfaces the game draws into, and the application surface rooms draw into.
#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"

namespace wy {

SurfaceId surface_create(int w, int h);  // cleared to transparent black; -1 when it can't be
void surface_free(SurfaceId s);
bool surface_exists(SurfaceId s);
int surface_get_width(SurfaceId s);
int surface_get_height(SurfaceId s);
// Targets nest: each reset returns to the target before.
bool surface_set_target(SurfaceId s);
void surface_reset_target();
void draw_surface(SurfaceId s, double x, double y);
void draw_surface_ext(SurfaceId s, double x, double y, double xscale, double yscale, double angle,
                      Colour colour, double alpha);
void draw_surface_part(SurfaceId s, double left, double top, double w, double h, double x,
                       double y);
void draw_surface_stretched(SurfaceId s, double x, double y, double w, double h);
// RGBA bytes, row by row from the top.
std::vector<std::uint8_t> surface_read_pixels(SurfaceId s);
// A sprite copied from part of a surface.
SpriteId sprite_create_from_surface(SurfaceId s, int x, int y, int w, int h, int xorig, int yorig);

SurfaceId application_surface();
void application_surface_draw_enable(bool on);
void application_surface_resize(int w, int h);

}  // namespace wy
