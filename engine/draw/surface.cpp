/*
 * Forwards surface calls to the runtime's renderer, which ren() looks up on each call so that no
 * reference is kept here. The drawing functions that take no alpha pass c_white and the renderer's
 * current default alpha, while draw_surface_ext hands its own arguments through unchanged. Ids and
 * sizes go to the renderer unchecked; only draw_surface_stretched looks at a size itself, because
 * it divides by it.
 */
#include "engine/draw/surface.h"

#include "engine/runtime/runtime.h"

namespace wy {
namespace {

Renderer& ren() { return rt().renderer(); }

}  // namespace

SurfaceId surface_create(int w, int h) { return ren().surface_create(w, h); }
void surface_free(SurfaceId s) { ren().surface_free(s); }
bool surface_exists(SurfaceId s) { return ren().surface_exists(s); }
int surface_get_width(SurfaceId s) { return ren().surface_get_width(s); }
int surface_get_height(SurfaceId s) { return ren().surface_get_height(s); }
bool surface_set_target(SurfaceId s) { return ren().surface_set_target(s); }
void surface_reset_target() { ren().surface_reset_target(); }

void draw_surface(SurfaceId s, double x, double y) {
    ren().draw_surface_ext(s, x, y, 1, 1, 0, c_white, ren().defaults().alpha);
}

void draw_surface_ext(SurfaceId s, double x, double y, double xscale, double yscale, double angle,
                      Colour colour, double alpha) {
    ren().draw_surface_ext(s, x, y, xscale, yscale, angle, colour, alpha);
}

void draw_surface_part(SurfaceId s, double left, double top, double w, double h, double x,
                       double y) {
    ren().draw_surface_part(s, left, top, w, h, x, y, c_white, ren().defaults().alpha);
}

void draw_surface_stretched(SurfaceId s, double x, double y, double w, double h) {
    int sw = ren().surface_get_width(s), sh = ren().surface_get_height(s);
    // A zero size would make the scales below infinite or NaN, so nothing is drawn.
    if (sw <= 0 || sh <= 0) return;
    // The wanted size becomes a scale: a 320 by 180 surface stretched to 640 by 90 gets 2 and 0.5.
    ren().draw_surface_ext(s, x, y, w / sw, h / sh, 0, c_white, ren().defaults().alpha);
}

std::vector<std::uint8_t> surface_read_pixels(SurfaceId s) { return ren().surface_read_pixels(s); }

SpriteId sprite_create_from_surface(SurfaceId s, int x, int y, int w, int h, int xorig, int yorig) {
    return ren().sprite_create_from_surface(s, x, y, w, h, xorig, yorig);
}

SurfaceId application_surface() { return ren().application_surface(); }
void application_surface_draw_enable(bool on) { ren().application_surface_draw_enable(on); }
void application_surface_resize(int w, int h) { ren().application_surface_resize(w, h); }

}  // namespace wy
