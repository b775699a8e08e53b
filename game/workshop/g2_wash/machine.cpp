/*
 * Fits the machine to its place, turns its first frame into a still picture and hands that to a
 * new obj_g2_bubleholder, which shows it while the machine itself stays hidden. drive_off later
 * shows the machine and starts its animation, and the end of that run destroys it and tells the
 * control. name must be set before setup, since the fit is looked up by it.
 */
#include "game/workshop/g2_wash/machine.h"

#include <cmath>

#include "engine/audio/audio_api.h"
#include "engine/draw/draw.h"
#include "engine/draw/gpu.h"
#include "engine/draw/surface.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/content/machine_fit.h"
#include "game/content/measure/renderer_pose_measurer.h"
#include "game/content/transport_animations.h"
#include "game/content/transport_sounds.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/state/global_state.h"
#include "game/workshop/g2_wash/control.h"
#include "game/workshop/g2_wash/wash_state.h"

namespace wy::game {

void obj_g2_machine::create() { visible = false; }

void obj_g2_machine::user_event(int n) {
    if (n == 0) setup();
}

void obj_g2_machine::setup() {
    Renderer& r = rt().renderer();
    sprite_index = global.spr("spr_g2_tran_animation");
    skeleton_animation_set(*this, "action");
    image_index = 0;
    image_speed = 0;

    SpriteId contour = global.spr("spr_g2_tran_contour");
    double cw = r.sprite_exists(contour) ? r.sprite_get_width(contour) : 0;
    double ch = r.sprite_exists(contour) ? r.sprite_get_height(contour) : 0;
    RendererPoseMeasurer measurer(r);
    MachineFit fit =
        fit_machine_to_box(measurer, sprite_index, "action", 0, get_tran_animation(name), cw, ch);
    double s = fit.scale;
    // The contour's width is a further limit: one 1300 px wide halves the scale from the fit.
    if (cw > max_contour_width) s *= max_contour_width / cw;
    image_xscale = image_yscale = s;
    const AnimDim& d = fit.dim;
    x = 512;
    // The machine's lower edge lands on bottom_y: with height 400, yoffset 300 and scale 0.5 it
    // lies 50 px below the origin, so y becomes 460.
    y = bottom_y - (d.height - d.yoffset) * s;

    static_ = render_still(s, d.width * s, d.height * s, d.xoffset * s, d.yoffset * s);
    auto* wash = rt().instance_create<obj_g2_bubleholder>(x, y, depth - 0.1);
    bubles = wash->id;
    wash->setup(static_);
    static_ = -1;  // the wash state's now
}

// Draws the instance into a surface of the scaled size and copies that to a sprite; an empty size
// or a failed surface gives -1.
SpriteId obj_g2_machine::render_still(double s, double w, double h, double ox, double oy) {
    int iw = static_cast<int>(std::lround(w)), ih = static_cast<int>(std::lround(h));
    if (iw <= 0 || ih <= 0) return -1;
    SurfaceId target = surface_create(iw, ih);
    if (target < 0) return -1;
    surface_set_target(target);
    draw_clear_alpha(c_black, 0);
    // The alpha test is shared drawing state, so its old settings are kept here and put back after
    // the draw.
    bool test = gpu_get_alphatestenable();
    int ref = gpu_get_alphatestref();
    gpu_set_alphatestenable(true);
    gpu_set_alphatestref(still_alpha_ref);
    // draw_self draws at the instance's own position, so the instance is moved to the picture's
    // origin for the draw and then back to its room position.
    double keep_x = x, keep_y = y;
    x = ox;
    y = oy;
    image_xscale = image_yscale = s;
    draw_self();
    x = keep_x;
    y = keep_y;
    gpu_set_alphatestenable(test);
    gpu_set_alphatestref(ref);
    surface_reset_target();
    SpriteId still = sprite_create_from_surface(
        target, 0, 0, iw, ih, static_cast<int>(std::lround(ox)), static_cast<int>(std::lround(oy)));
    surface_free(target);
    return still;
}

void obj_g2_machine::drive_off() {
    visible = true;
    skeleton_animation_set(*this, "action");
    image_index = 0;
    image_speed = 1;
    act_snd = engine_start_snd(name, global.sound != 0, [](int sound, bool loop, int priority) {
        return snd(sound, loop, priority);
    });
}

void obj_g2_machine::animation_end() {
    // While setup holds the machine hidden at speed 0, an animation end must not count as having
    // driven off.
    if (!visible || image_speed == 0) return;
    rt().instance_destroy(this);
    if (obj_g2_control* c = g2_control()) c->drove_off();
}

void obj_g2_machine::room_end() {
    if (rt().room_persistent(rt().room())) return;
    if (act_snd >= 0) audio_stop_sound(act_snd);
    act_snd = -1;
}

}  // namespace wy::game
