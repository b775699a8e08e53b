/*
 * Holds one rust spot's pictures, its collision mask and outline, and draws it according to its
 * state. The tools change that state from outside and call stamp while they run; each stamp goes
 * into an off-screen mask through which draw_revealed shows the next picture over the current one.
 * The state also selects which picture, and which centre, the stamping and drawing code use, so
 * both must see the same state to line up. Once painted, the spot fades out by itself as it is
 * drawn.
 */
#include "game/workshop/g5_repair/spot.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/core/draw/draw_shaders.h"
#include "game/core/state/global_state.h"

namespace wy::game {
namespace {

constexpr double grinder_radius = 52;
constexpr double brush_width = 60, brush_height = 100;
void draw_centred(SpriteId s, double cx, double cy, double alpha) {
    Renderer& r = rt().renderer();
    if (!r.sprite_exists(s)) return;
    r.draw_sprite_ext(s, 0, cx, cy, 1, 1, 0, c_white, alpha);
}

// A surface of the picture's size cleared to transparent; -1 when it can't be made.
int clear_surface(SpriteId picture) {
    Renderer& r = rt().renderer();
    if (!r.sprite_exists(picture)) return -1;
    // Sizes are held to at least 1, so an empty picture never asks for a zero-sized surface.
    int s = r.surface_create(std::max(1, r.sprite_get_width(picture)),
                             std::max(1, r.sprite_get_height(picture)));
    if (s < 0 || !r.surface_set_target(s)) return s;
    r.draw_clear(c_black, 0);
    r.surface_reset_target();
    return s;
}

}  // namespace

void obj_g5_damage::create() { depth = spot_depth; }

void obj_g5_damage::setup() {
    std::string base = "spr_g5_damage_" + std::to_string(ind) + "_";
    sta0 = global.spr(base + "0");
    sta1 = global.spr(base + "1");
    sta2 = global.spr(base + "2");
    sprite_index = sta0;
    image_speed = 0;
    mask_ = wy::SpriteMask::from_sprite(rt().renderer(), sta0, 0, mask_tolerance,
                                        wy::MaskBox::whole_frame);
    // The outline is traced from the mask, so the mask has to be built first.
    poly = object_poly_in(*this, mask_, outline_grid, outline_cut);
}

bool obj_g5_damage::meets_circle(double cx, double cy, double r) const {
    return mask_.meets_circle(wy::Placement{x, y, 1, 1, 0}, cx, cy, r);
}

bool obj_g5_damage::make_mask() {
    Renderer& r = rt().renderer();
    // A mask that is missing is made anew and blank, so stamps from before it was lost are gone.
    // False means no mask could be had, and callers then skip their work.
    if (!r.surface_exists(psurf)) psurf = clear_surface(revealed());
    return r.surface_exists(psurf);
}

void obj_g5_damage::stamp(Stamp shape, double wx, double wy, double alpha) {
    if (!make_mask()) return;
    Renderer& r = rt().renderer();
    SpriteId pic = revealed();
    // Room coordinates become mask pixels by measuring from the picture's centre: for a picture
    // 200 wide centred at 500, a tool at 530 stamps at 100 + 30 = 130.
    double mx = r.sprite_get_width(pic) / 2.0 + wx - revealed_x();
    double my = r.sprite_get_height(pic) / 2.0 + wy - revealed_y();
    if (!r.surface_set_target(psurf)) return;
    // Factors one and zero write the stamp's alpha as it is, so a later 1 replaces an earlier 0.5
    // instead of mixing with it.
    r.set_blend_mode_ext(BlendFactor::one, BlendFactor::zero);
    if (shape == Stamp::disc) {
        r.draw_circle(mx, my, grinder_radius, c_white, alpha, false);
    } else {
        r.draw_ellipse(mx - brush_width / 2, my - brush_height / 2, mx + brush_width / 2,
                       my + brush_height / 2, c_white, alpha, false);
    }
    r.set_blend_mode(BlendMode::normal);
    r.surface_reset_target();
}

void obj_g5_damage::draw_revealed() {
    Renderer& r = rt().renderer();
    SpriteId pic = revealed();
    if (!r.sprite_exists(pic) || !make_mask()) return;
    int w = r.sprite_get_width(pic), h = r.sprite_get_height(pic);
    if (!r.surface_exists(dsurf)) {
        dsurf = clear_surface(pic);
        if (!r.surface_set_target(dsurf)) return;
        r.set_blend_mode_ext(BlendFactor::one, BlendFactor::zero);
        // Drawing at the picture's own origin offset puts its top left corner at (0, 0), where the
        // mask's pixels also start.
        r.draw_sprite_ext(pic, 0, r.sprite_get_xoffset(pic), r.sprite_get_yoffset(pic), 1, 1, 0,
                          c_white, 1);
        r.set_blend_mode(BlendMode::normal);
        r.surface_reset_target();
    }
    r.shader_set(draw_shader(shd_amask));
    r.shader_set_sampler_surface("s_tex", psurf);
    r.draw_surface_ext(dsurf, revealed_x() - w / 2.0, revealed_y() - h / 2.0, 1, 1, 0, c_white, 1);
    r.shader_set(-1);
}

void obj_g5_damage::draw() {
    switch (state) {
        case rusty:
            draw_centred(sta0, x, y, 1);
            break;
        case grinding:
            draw_centred(sta0, x, y, 1);
            draw_revealed();
            break;
        case bare:
            draw_centred(sta1, rx, ry, 1);
            break;
        case painting:
            draw_centred(sta1, rx, ry, 1);
            draw_revealed();
            break;
        default:
            // Starting at 2 and losing 0.03 a draw, the paint stays opaque for 33 draws, starts
            // fading at the 34th (0.98) and is gone by the 67th; the clamp covers both ends.
            dry -= dry_step;
            draw_centred(sta2, bx, by, std::clamp(dry, 0.0, 1.0));
            break;
    }
}

void obj_g5_damage::free_targets() {
    Renderer& r = rt().renderer();
    if (r.surface_exists(psurf)) r.surface_free(psurf);
    if (r.surface_exists(dsurf)) r.surface_free(dsurf);
    psurf = dsurf = -1;
}

void obj_g5_damage::clean_up() { free_targets(); }

}  // namespace wy::game
