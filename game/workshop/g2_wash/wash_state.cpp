/*
 * Holds the progress of the wash on two sample grids over the still picture, and draws the picture
 * with its dirt, foam and particles. The tools report in: foaming raises hit_prog, scrubbing
 * soap_prog, clearing water_prog and rinsing brush_prog, while the cell states keep a cell from
 * being counted twice in the brush and water passes. draw turns these counts into upright lines
 * that divide the layers. setup must come first, and inside it the mask, the grids and the layers
 * are built in that order, as each needs the one before.
 */
#include "game/workshop/g2_wash/wash_state.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/draw.h"
#include "engine/draw/gpu.h"
#include "engine/draw/surface.h"
#include "engine/render/mask.h"
#include "engine/runtime/runtime.h"
#include "engine/water/water_api.h"
#include "game/core/state/global_state.h"
#include "game/workshop/g2_wash/brush.h"
#include "game/workshop/g2_wash/foam_gun.h"
#include "game/workshop/g2_wash/rect_cut_out.h"
#include "game/workshop/g2_wash/wash_support.h"

namespace wy::game {
namespace {

constexpr Colour dirt_colour = make_colour_rgb(51, 31, 13);
constexpr double strip_half_height = 550;

bool exists(SpriteId s) { return s >= 0 && rt().renderer().sprite_exists(s); }

int random_int(int lo, int hi) { return rt().random().irandom_range(lo, hi); }

// A layer as large as the still picture with its origin, from what `paint` draws into it at
// the picture's coordinates, then cut to the machine's shape.
SpriteId layer(SpriteId still, Colour clear, bool alpha_only, const std::function<void()>& paint) {
    Renderer& r = rt().renderer();
    int w = r.sprite_get_width(still), h = r.sprite_get_height(still);
    SurfaceId s = surface_create(w, h);
    if (s < 0) return -1;
    surface_set_target(s);
    // The clear leaves alpha at 0 but sets the colour. With alpha_only, painting then writes just
    // the alpha, so the layer keeps that one flat colour and the sprites give only its shape.
    draw_clear_alpha(clear, 0);
    if (alpha_only) gpu_set_colorwriteenable(false, false, false, true);
    paint();
    gpu_set_colorwriteenable(true, true, true, true);
    // This blend multiplies what is already there by the still's alpha and adds nothing of the
    // still itself, so the layer vanishes where the picture is transparent.
    gpu_set_blendmode_ext(bm_zero, bm_src_alpha);
    draw_sprite(still, 0, r.sprite_get_xoffset(still), r.sprite_get_yoffset(still));
    gpu_set_blendmode(bm_normal);
    surface_reset_target();
    SpriteId out = sprite_create_from_surface(s, 0, 0, w, h, r.sprite_get_xoffset(still),
                                              r.sprite_get_yoffset(still));
    surface_free(s);
    return out;
}

}  // namespace

obj_g2_bubleholder* wash_state() { return rt().first<obj_g2_bubleholder>(); }

void obj_g2_bubleholder::create() {
    // The foam texture's mirroring and angle are picked once here and read by build_layers, so
    // they must be set before setup runs.
    soap_scalex = random_int(0, 1) ? 1 : -1;
    soap_scaley = random_int(0, 1) ? 1 : -1;
    soap_angle = random_int(0, 359);
    physics_particle_set_radius(1);
    physics_particle_set_max_count(50000);
    physics_particle_set_density(0);
    physics_particle_set_damping(0);
}

// Without a picture the box shrinks to the instance's position with no size, which gives grids
// without cells.
double obj_g2_bubleholder::pic_left() const {
    return exists(still) ? x - rt().renderer().sprite_get_xoffset(still) : x;
}
double obj_g2_bubleholder::pic_top() const {
    return exists(still) ? y - rt().renderer().sprite_get_yoffset(still) : y;
}
double obj_g2_bubleholder::pic_width() const {
    return exists(still) ? rt().renderer().sprite_get_width(still) : 0;
}
double obj_g2_bubleholder::pic_height() const {
    return exists(still) ? rt().renderer().sprite_get_height(still) : 0;
}

// Takes ownership of the picture, which free_pictures deletes. In the first tutorial the foaming
// and scrubbing count as done: hit cells start at 1, the state water_rinse looks for, and
// soap_prog starts full, so draw shows no dirt and the gun and brush are dismissed.
void obj_g2_bubleholder::setup(SpriteId still_picture) {
    still = still_picture;
    sprite_index = still;
    if (exists(still))
        mask_ = SpriteMask::from_sprite(rt().renderer(), still, 0, 0, MaskBox::whole_frame);
    auto on = [&](double px, double py) { return on_machine(px, py); };
    bool tutorial = first_tutorial();
    int start = tutorial ? 1 : 0;
    hit = SampleGrid(pic_left(), pic_top(), pic_width(), pic_height(), hit_step, start, on);
    soap = SampleGrid(pic_left(), pic_top(), pic_width(), pic_height(), soap_step, start, on);
    build_layers();

    obj_g2_foamgun* gun = rt().first<obj_g2_foamgun>();
    if (tutorial) {
        stage = 2;
        soap_prog = soap.count();
        if (obj_g2_brush* b = rt().first<obj_g2_brush>()) {
            b->md = false;
            b->mcnt = 0;
            b->flight_end();
        }
        if (gun) gun->leave_at_once();
    } else if (gun) {
        gun->mt_enable = true;
    }
}

// The layers are painted in the picture's own coordinates, hence the subtraction of pic_left and
// pic_top from the room points of the cells.
void obj_g2_bubleholder::build_layers() {
    if (!exists(still)) return;
    Renderer& r = rt().renderer();
    double ox = r.sprite_get_xoffset(still), oy = r.sprite_get_yoffset(still);
    double w = pic_width(), h = pic_height();
    SpriteId texture = global.spr("spr_g2_foam_texture");
    spr_foam = layer(still, c_black, false, [&] {
        if (!exists(texture)) return;
        // Large enough to cover the picture whichever way it turns.
        double side =
            std::max(1, std::min(r.sprite_get_width(texture), r.sprite_get_height(texture)));
        // A 300 by 400 picture has a diagonal of 500; a texture side of 250 then gives k = 4, so
        // the texture is drawn 1000 px across, twice the diagonal. The lower bound of 1 on the
        // side avoids a division by zero.
        double k = 2 * std::hypot(w, h) / side;
        draw_sprite_ext(texture, 0, ox, oy, soap_scalex * k, soap_scaley * k, soap_angle, c_white,
                        1);
    });
    SpriteId dirt = global.spr("spr_g2_dirt");
    spr_dirt = layer(still, dirt_colour, true, [&] {
        if (!exists(dirt)) return;
        for (int i = 0; i < soap.columns(); ++i) {
            for (int j = 0; j < soap.rows(); ++j) {
                if (soap.state(i, j) == SampleGrid::off_machine) continue;
                draw_sprite_ext(dirt, random_int(0, 3), soap.point_x(i) - pic_left(),
                                soap.point_y(j) - pic_top(), 0.5, 0.5, 0, c_white, 0.5);
            }
        }
    });
    SpriteId dirtw = global.spr("spr_g2_dirtw");
    spr_dirtw = layer(still, c_black, false, [&] {
        if (!exists(dirtw)) return;
        for (int i = 0; i < soap.columns(); ++i) {
            for (int j = 0; j < soap.rows(); ++j) {
                // Only unscrubbed cells get a sprite, so in the first tutorial, where they start
                // at 1, this layer stays empty.
                if (soap.state(i, j) != 0) continue;
                draw_sprite_ext(dirtw, random_int(0, 3), soap.point_x(i) - pic_left(),
                                soap.point_y(j) - pic_top(), 0.5, 0.5, 0, c_white, 0.8);
            }
        }
    });
}

bool obj_g2_bubleholder::on_machine(double px, double py) const {
    if (!exists(still)) return false;
    return mask_.contains(Placement{x, y}, px, py);
}

void obj_g2_bubleholder::step() {
    // hit_message makes this a single report, sent once more than a tenth of the cells are foamed.
    if (hit_message && hit.share(hit_prog) > 0.1) {
        hit_message = false;
        wash_report("start_soap");
    }
}

// The box is given by its centre and half sizes, so a half_w of 40 removes particles over 80 px of
// width.
void obj_g2_bubleholder::remove_strip(double centre_x, double half_w) {
    physics_particle_delete_region_box(centre_x, y, half_w, strip_half_height);
}

// Scatters nine bubbles within 13 px of the point, with a random category from 1 to 3 that draw
// turns into a size. The cell's state is not changed here, so hit_prog matches the grid only if
// the caller calls once for each newly foamed cell.
void obj_g2_bubleholder::foam_hit(double xxx, double yyy) {
    for (int n = 0; n < 9; ++n) {
        physics_particle_create(phy_particle_flag_water, xxx + random_int(-13, 13),
                                yyy + random_int(-13, 13), 0, 0, c_white, 0.5, random_int(1, 3));
    }
    ++hit_prog;
    if (hit.share(hit_prog) > 0.8) call_brush_in();
}

// Marking the gun busy lets foam_check finish it as soon as it is let go. This can run many times,
// as foam_hit repeats it on each hit above 80%.
void obj_g2_bubleholder::call_brush_in() {
    if (obj_g2_foamgun* gun = rt().first<obj_g2_foamgun>()) gun->busy = true;
    if (obj_g2_brush* b = rt().first<obj_g2_brush>()) {
        b->bring_in();
        b->busy = false;
    }
}

// The gun finishes either while held, above 96%, or on being let go once the brush has been
// called. At 90%, for example, the child may go on foaming, but letting go ends it. Let go before
// the brush is called, the gun just flies home.
void obj_g2_bubleholder::foam_check(obj_g2_foamgun& gun) {
    if ((hit.share(hit_prog) > 0.96 && gun.md) || (gun.busy && !gun.md)) {
        gun.fin = true;
        // A machine with no hit cell finishes the gun without a foam hit: the brush must
        // still come in.
        call_brush_in();
        // The finish may be reached again on later checks; the flag keeps the brush from starting
        // to roll twice.
        if (brush_started) return;
        brush_started = true;
        if (obj_g2_brush* b = rt().first<obj_g2_brush>()) b->start_rolling();
    } else if (!gun.busy) {
        gun.send_home();
    }
}

// Goes over all columns left of the brush, not just the one under it, so a fast move leaves no
// gaps. Cells already scrubbed are skipped because their state is no longer 0.
bool obj_g2_bubleholder::brush_scrub(double xxx) {
    bool changed = false;
    int c = soap.front(xxx, 1024);
    for (int i = 0; i < c; ++i) {
        for (int j = 0; j < soap.rows(); ++j) {
            if (soap.state(i, j) != 0) continue;
            double px = soap.point_x(i), py = soap.point_y(j);
            // The very first cell also clears the bubbles around itself, since the strips below
            // lie ahead of their cell. For a cell at 200 that strip runs from 208 to 312, which
            // spares the new blob, placed within 3 px of 200.
            if (soap_prog == 0) remove_strip(px, 60);
            ++soap_prog;
            changed = true;
            remove_strip(px + 60, 52);
            // The same number serves as the cell's state and the particle's category, from which
            // draw picks the foam frame.
            int k = random_int(blob_first, blob_last);
            soap.set_state(i, j, k);
            physics_particle_create(phy_particle_flag_water, px + random_int(-3, 3),
                                    py + random_int(-3, 3), 0, 0, c_white, 1, k);
        }
    }
    if (soap.share(soap_prog) > 0.85) {
        if (obj_g2_brush* b = rt().first<obj_g2_brush>()) b->stage = 1;
    }
    return changed;
}

// The pass back: cells from the brush's column to the right end lose their foam blobs. Setting
// their state to 2 keeps them from being counted again here and from being scrubbed again.
bool obj_g2_bubleholder::brush_clear(double xxx) {
    bool changed = false;
    // Left of the grid the front clamps to 0, and without this test the loop would take all
    // columns at once.
    if (xxx > soap.left()) {
        int c = soap.front(xxx, 1e9);
        bool first = true;
        for (int i = c; i < soap.columns(); ++i) {
            for (int j = 0; j < soap.rows(); ++j) {
                if (soap.state(i, j) <= 6) continue;
                double px = soap.point_x(i);
                changed = true;
                // The leftmost cell found in this call also clears around itself: for 300 that is
                // 220 to 320, while the regular strip covers 205 to 285.
                if (first) remove_strip(px - 30, 50);
                first = false;
                remove_strip(px - 55, 40);
                ++water_prog;
                soap.set_state(i, j, 2);
            }
        }
    }
    // Above 90% the brush is taken from the child and its flight ended, even with cells left over.
    if (soap.share(water_prog) > 0.9) {
        if (obj_g2_brush* b = rt().first<obj_g2_brush>()) {
            b->md = false;
            b->mcnt = 0;
            b->flight_end();
        }
    }
    return changed;
}

// Moves foamed cells left of the water from state 1 to 2 and removes the bubbles just ahead of
// each, from 3 to 37 px to its right.
bool obj_g2_bubleholder::water_rinse(double xxx) {
    bool changed = false;
    if (xxx >= hit.left()) {
        int c = hit.front(xxx, 1e9);
        for (int i = 0; i < c; ++i) {
            for (int j = 0; j < hit.rows(); ++j) {
                if (hit.state(i, j) != 1) continue;
                changed = true;
                remove_strip(hit.point_x(i) + 20, 17);
                ++brush_prog;
                hit.set_state(i, j, 2);
            }
        }
    }
    return changed;
}

// Undoes the rinse count as the water moves back left: cells from its column on go from 2 to 3 and
// brush_prog drops, which draws the line back with it. water_rinse ignores state 3, so no cell is
// rinsed twice.
bool obj_g2_bubleholder::water_return(double xxx) {
    bool changed = false;
    if (xxx < hit.left()) return false;
    int c = hit.front(xxx, 1e9);
    for (int i = c; i < hit.columns(); ++i) {
        for (int j = 0; j < hit.rows(); ++j) {
            if (hit.state(i, j) != 2) continue;
            changed = true;
            --brush_prog;
            hit.set_state(i, j, 3);
        }
    }
    return changed;
}

void obj_g2_bubleholder::draw() {
    if (exists(still)) draw_sprite(still, 0, x, y);
    // The outer edges lie layer_border beyond the picture, so the soft fade falls outside it and
    // shows only at the moving lines.
    double l = pic_left(), t = pic_top() - layer_border, w = pic_width();
    double r = l + w, b = pic_top() + pic_height() + layer_border;
    double out_l = l - layer_border, out_r = r + layer_border;
    auto show = [&](SpriteId s, double alpha, double from, double to) {
        if (exists(s)) draw_rect_cut_out(s, x, y, alpha, from, t, to, b, layer_border);
    };
    // With the picture from 200 to 800 and half the cells scrubbed, the line is at 500 and dirt
    // remains to its right.
    double scrub = l + w * std::min(1.0, soap.share(soap_prog));
    show(spr_dirt, 1, scrub, out_r);
    if (stage == 0) {
        show(spr_dirtw, 1, out_l, scrub);
    } else if (stage == 1) {
        // The brush comes back from the right, so this line starts at the right edge and moves
        // left: a quarter cleared puts it at 650 in the same picture.
        double line = r - w * std::min(1.0, soap.share(water_prog));
        show(spr_dirtw, 1, out_l, line);
        show(spr_foam, 1, line, out_r);
    } else {
        double line = l + w * std::clamp(hit.share(brush_prog), 0.0, 1.0);
        if (stage == 2) show(spr_foam, 1, line, out_r);
        // Behind the water the foam stays at half strength, and it shrinks away as water_return
        // lowers brush_prog.
        show(spr_foam, 0.5, out_l, line);
    }
    SpriteId bubble = global.spr("spr_g2_soapsuds");
    if (exists(bubble)) {
        const double scales[] = {0.3, 0.25, 0.2};
        // Categories 1 to 3 are the bubbles of foam_hit, each drawn at its own scale.
        for (int k = 1; k <= 3; ++k) {
            physics_particle_draw_ext(phy_particle_flag_water, k, bubble, 0, scales[k - 1],
                                      scales[k - 1], 0, c_white, 0.9);
        }
    }
    SpriteId foam = global.spr("spr_g2_foam");
    if (exists(foam)) {
        for (int k = blob_first; k <= blob_last; ++k) {
            physics_particle_draw_ext(phy_particle_flag_water, k, foam, k - blob_first, 0.8, 0.8, 0,
                                      c_white, 1);
        }
    }
}

// Going through pointers resets the members themselves to -1, so a second call deletes nothing.
// sprite_index named the same sprite as still and must be dropped too.
void obj_g2_bubleholder::free_pictures() {
    Renderer& r = rt().renderer();
    for (SpriteId* s : {&still, &spr_foam, &spr_dirt, &spr_dirtw}) {
        if (exists(*s)) r.sprite_delete(*s);
        *s = -1;
    }
    sprite_index = -1;
}

void obj_g2_bubleholder::destroy() { free_pictures(); }

void obj_g2_bubleholder::room_end() {
    if (rt().room_persistent(rt().room())) return;
    rt().instance_destroy(this);
}

}  // namespace wy::game
