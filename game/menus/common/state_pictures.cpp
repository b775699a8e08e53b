/*
 * Composes a house picture and a card shape on a temporary surface and copies the result into a
 * new sprite. Both builders first lay down a shape that fixes the alpha, then draw the house with
 * alpha writes off, so the shape's outline cuts the picture. Drawing state changed on the way is
 * put back before they return.
 */
#include "game/menus/common/state_pictures.h"

#include <algorithm>

#include "engine/draw/draw.h"
#include "engine/draw/gpu.h"
#include "engine/draw/sprite.h"
#include "engine/draw/surface.h"

namespace wy::game {
namespace {

constexpr int pool_arbor = 1;

bool both_exist(SpriteId a, SpriteId b) { return sprite_exists(a) && sprite_exists(b); }

// Draws the picture with its origin ignored, centred on (cx, cy).
void draw_centred(SpriteId s, double cx, double cy, double scale) {
    const double w = sprite_get_width(s) * scale, h = sprite_get_height(s) * scale;
    draw_sprite_stretched_ext(s, 0, cx - w / 2, cy - h / 2, w, h, c_white, 1);
}

// Turns the target into a sprite and frees it.
SpriteId take_sprite(SurfaceId target, int xorig, int yorig) {
    const int w = surface_get_width(target), h = surface_get_height(target);
    const SpriteId out = sprite_create_from_surface(target, 0, 0, w, h, xorig, yorig);
    surface_free(target);
    return out;
}

}  // namespace

SpriteId rounded_state_picture(SpriteId state, SpriteId frame, int house) {
    if (!both_exist(state, frame)) return -1;
    const int w = sprite_get_width(frame), h = sprite_get_height(frame);
    const SurfaceId target = surface_create(w, h);
    if (target < 0) return -1;
    surface_set_target(target);
    draw_clear_alpha(c_black, 0);
    draw_set_colour(c_white);
    draw_roundrect(0.015 * w, 0.015 * h, 0.985 * w, 0.985 * h, 64, false);
    // With alpha writes off the house changes colours only, so whatever falls outside the rounded
    // rectangle stays transparent.
    gpu_set_colorwriteenable(true, true, true, false);
    // Leaves 28 pixels on each side: a 456 wide frame and a 400 wide picture give scale 1. The max
    // avoids dividing by zero.
    const double sc = (w - 56.0) / std::max(1, sprite_get_width(state));
    const double dy = house == pool_arbor ? 130 : 0;
    draw_centred(state, w / 2.0, h / 2.0 - dy * sc, sc);
    gpu_set_colorwriteenable(true, true, true, true);
    draw_centred(frame, w / 2.0, h / 2.0, 1);
    // The target is released before take_sprite() reads and frees it.
    surface_reset_target();
    return take_sprite(target, w / 2, h / 2);
}

SpriteId card_state_picture(SpriteId state, SpriteId card) {
    if (!both_exist(state, card)) return -1;
    const int w = sprite_get_width(card), h = sprite_get_height(card);
    const SurfaceId target = surface_create(w, h);
    if (target < 0) return -1;
    surface_set_target(target);
    draw_clear_alpha(c_black, 0);
    gpu_set_alphatestenable(true);
    gpu_set_alphatestref(220);
    // One and zero copy the card's pixels, alpha included, instead of blending them with the
    // cleared target.
    gpu_set_blendmode_ext(bm_one, bm_zero);
    draw_sprite_ext(card, 0, sprite_get_xoffset(card), sprite_get_yoffset(card), 1, 1, 0, c_white,
                    1);
    gpu_set_alphatestenable(false);
    gpu_set_blendmode(bm_normal);
    gpu_set_colorwriteenable(true, true, true, false);
    const double pw = std::max(1, sprite_get_width(state));
    const double ph = std::max(1, sprite_get_height(state));
    // The larger ratio covers the whole inner area: for a 452 by 352 card and a 200 by 100 picture
    // the ratios are 2 and 3, so 3 wins and the sides are cut.
    const double sc = std::max((w - 52) / pw, (h - 52) / ph);
    draw_centred(state, w / 2.0, h / 2.0 - 7, sc);
    gpu_set_colorwriteenable(true, true, true, true);
    surface_reset_target();
    return take_sprite(target, sprite_get_xoffset(card), sprite_get_yoffset(card));
}

}  // namespace wy::game
