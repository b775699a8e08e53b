/*
 * Sizes and places the machine from a contour picture, scatters the rust spots over it and later
 * drives it off. In setup the contour is measured first, the skeleton pose is fitted to that box,
 * and the spots come last because they hang on the final origin. The lift at its bottom and the
 * machine at the end of its "action" animation each report to the room's controller, which decides
 * what follows. The background only draws itself behind the rest.
 */
#include "game/workshop/g5_repair/machine.h"

#include "engine/audio/audio.h"
#include "engine/render/mask.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/content/machine_fit.h"
#include "game/content/measure/renderer_pose_measurer.h"
#include "game/content/repair_overlays.h"
#include "game/content/transport_animations.h"
#include "game/content/transport_sounds.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/workshop/g5_repair/control.h"
#include "game/workshop/g5_repair/spot.h"
#include "game/workshop/mini_game_control.h"

namespace wy::game {

void obj_g5_machine::create() { depth = -1; }

void obj_g5_machine::setup() {
    Renderer& r = rt().renderer();
    cstatic = global.spr("spr_tran_contour");
    sprite_index = cstatic;
    image_speed = 0;
    image_xscale = image_yscale = 1;
    wy::PixelBox box;
    if (r.sprite_exists(cstatic)) box = sprite_alpha_bbox(r, cstatic, 0, 0);
    double left = x, cw = 0, ch = 0;
    if (!box.empty()) {
        y += contour_bottom - (y + box.bottom - r.sprite_get_yoffset(cstatic));
        left = x + box.left - r.sprite_get_xoffset(cstatic);
        cw = box.right - box.left;
        ch = box.bottom - box.top;
    }

    SpriteId animation = global.spr("spr_g5_tran_animation");
    RendererPoseMeasurer measurer(r);
    MachineFit fit = fit_machine_to_box(measurer, animation, "__setup", alpha_ref,
                                        get_tran_animation(name), cw, ch);
    // The drawn scale comes from height alone: a contour 240 high over a pose 480 high gives 0.5.
    // If either height is zero, the fit's own scale is used and the division is avoided.
    double vsc = fit.dim.height > 0 && ch > 0 ? ch / fit.dim.height : fit.scale;
    // Subtracting the scaled bound puts the pose's left edge on the contour's: left 300, bound
    // -200 and scale 0.5 give x = 400.
    x = left - fit.dim.bb_left * fit.scale;
    y = contour_bottom - fit.dim.bb_bot * fit.scale;

    sprite_index = animation;
    skeleton_animation_set(*this, "__setup");
    image_index = 0;
    image_speed = 0;
    image_xscale = image_yscale = vsc;
    create_spots();
}

void obj_g5_machine::create_spots() {
    std::string repair = get_repair_name(name);
    SpotOffsets rust = get_tran_damaged(repair);
    SpotOffsets ground = get_tran_stripped(repair);
    SpotOffsets paint = get_tran_painted(repair);
    std::vector<obj_g5_damage*> spots;
    for (int i = 0; i < spot_count; ++i) {
        auto k = static_cast<std::size_t>(i);
        auto* d = rt().instance_create<obj_g5_damage>(x + rust[k].dx, y + rust[k].dy,
                                                      obj_g5_damage::spot_depth);
        d->ind = i;
        d->rx = x + ground[k].dx;
        d->ry = y + ground[k].dy;
        d->bx = x + paint[k].dx;
        d->by = y + paint[k].dy;
        // The index must be set first, since the spot's setup builds its picture names from it.
        d->setup();
        spots.push_back(d);
    }
    // Two different spots go, so three are left, chosen anew at every entry.
    int first = rt().random().irandom_range(0, spot_count - 1);
    // Drawing from one value fewer and stepping past the first keeps the two apart: with first =
    // 2, a draw of 2 becomes 3 and a draw of 1 stays 1.
    int second = rt().random().irandom_range(0, spot_count - 2);
    if (second >= first) ++second;
    rt().instance_destroy(spots[static_cast<std::size_t>(first)]);
    rt().instance_destroy(spots[static_cast<std::size_t>(second)]);
}

void obj_g5_machine::drive_off() {
    // The handle is kept so that room_end can stop the engine if the room is left while it runs.
    act_snd = engine_start_snd(name, global.sound != 0, [](int s, bool loop, int priority) {
        return snd(s, loop, priority);
    });
    skeleton_animation_set(*this, "action");
    image_index = 0;
    image_speed = 1;
}

void obj_g5_machine::draw() {
    if (rt().renderer().sprite_exists(sprite_index)) draw_self();
}

void obj_g5_machine::animation_end() {
    // Other animations, such as the held "__setup" pose, must not count as having driven off.
    if (skeleton_animation_get(*this) != "action") return;
    rt().instance_destroy(this);
    if (obj_g5_control* c = g5_control()) c->drove_off();
}

void obj_g5_machine::room_end() {
    // A pause that keeps the room leaves both the sound and its handle alone.
    if (room_kept_for_pause()) return;
    if (act_snd >= 0 && rt().audio()) rt().audio()->stop(act_snd);
    act_snd = -1;
}

void obj_g5_lift::draw() {
    if (!rt().renderer().sprite_exists(global.spr(base_sprite()))) {
        sprite_error();
        return;
    }
    obj_g1_lift::draw();
}

void obj_g5_lift::reached_bottom(Instance&) {
    if (obj_g5_control* c = g5_control()) c->lift_down();
}

void obj_g5_background::create() { depth = 1000; }

void obj_g5_background::draw() {
    Renderer& r = rt().renderer();
    SpriteId s = global.spr("spr_g5_background");
    if (r.sprite_exists(s)) r.draw_sprite_ext(s, 0, x, y, 1, 1, 0, c_white, 1);
}

}  // namespace wy::game
