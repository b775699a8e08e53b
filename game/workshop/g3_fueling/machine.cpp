/*
 * Fits the machine to the station, works out where its tank is and plays its departure. The nozzle
 * reads tarX and tarY as its goal and calls drive_off once it is home again; the end of that
 * animation changes the room. The marker above the tank fades in and out by show, which the nozzle
 * sets on each step.
 */
#include "game/workshop/g3_fueling/machine.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/content/machine_fit.h"
#include "game/content/measure/renderer_pose_measurer.h"
#include "game/content/transport_animations.h"
#include "game/content/transport_sounds.h"
#include "game/core/room_change.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/util/dlog.h"
#include "game/workshop/mini_game_control.h"

namespace wy::game {

obj_g3_machine* g3_machine() { return rt().first<obj_g3_machine>(); }
obj_g3_pointer* g3_pointer() { return rt().first<obj_g3_pointer>(); }

void obj_g3_machine::create() {
    mtObj::create();
    image_speed = 0;
}

void obj_g3_machine::user_event(int n) {
    if (n == setup_event) setup();
}

// The whole room counts as the machine, with the right and lower edges excluded.
bool obj_g3_machine::contains(double px, double py) const {
    return px >= 0 && py >= 0 && px < rt().room_width() && py < rt().room_height();
}

void obj_g3_machine::setup() {
    Renderer& r = rt().renderer();
    sprite_index = global.spr("spr_g3_tran_animation");
    skeleton_animation_set(*this, "__setup");
    image_index = 0;
    image_speed = 0;
    SpriteId contour = global.spr("spr_g3_tran_contour");
    double cw = r.sprite_exists(contour) ? r.sprite_get_width(contour) : 0;
    double ch = r.sprite_exists(contour) ? r.sprite_get_height(contour) : 0;
    RendererPoseMeasurer measurer(r);
    MachineFit fit =
        fit_machine_to_box(measurer, sprite_index, "__setup", 0, get_tran_animation(name), cw, ch);
    // The same factor shrinks the picture and the tank offset, which keeps the target on the drawn
    // tank. With scale_for_banner at 0.1, k is 0.9 and an offset of 100 becomes 90.
    double k = 1 - global.scale_for_banner;
    image_xscale = image_yscale = fit.scale * k;
    // Puts the pose's lower edge on bottom_y: a bb_bot of 200 at scale 0.5 raises the origin by
    // 100. This has to come before tarY, which is built on y.
    y = bottom_y - fit.dim.bb_bot * image_yscale;
    TankPos tank = get_tank_pos(name);
    tarX = x + tank.dx * k;
    tarY = y + tank.dy * k;
    rt().instance_create<obj_g3_pointer>(tarX, tarY - marker_above_tank, depth - 1);
}

void obj_g3_machine::on_press() {
    dlog(name + " " + std::to_string(std::lround(mt_mouse_x - x)) + " " +
         std::to_string(std::lround(mt_mouse_y - y)));
}

void obj_g3_machine::drive_off() {
    out_snd = engine_start_snd(name, global.sound != 0, [](int s, bool loop, int priority) {
        return snd(s, loop, priority);
    });
    skeleton_animation_set(*this, "action");
    image_index = 0;
    image_speed = 1;
}

void obj_g3_machine::animation_end() {
    // left_ lets the room change be asked for only once, and the name test ignores the end of any
    // animation but the departure.
    if (left_ || skeleton_animation_get(*this) != "action") return;
    left_ = true;
    image_speed = 0;
    room_goto_s(rm_g4_building);
}

void obj_g3_machine::room_end() {
    if (room_kept_for_pause()) return;
    if (out_snd >= 0 && rt().audio()) rt().audio()->stop(out_snd);
    out_snd = -1;
    rt().instance_destroy(this);
}

// --- Tank marker ---

void obj_g3_pointer::create() {
    sprite_index = global.spr("spr_g3_hand");
    image_speed = 0;
    image_alpha = 0;
    start_y_ = y;
}

void obj_g3_pointer::step() {
    image_alpha =
        show ? std::min(1.0, image_alpha + fade_step) : std::max(0.0, image_alpha - fade_step);
    mp += phase_step;
    // Computed from the starting height each time rather than added to y, so the bobbing does not
    // drift.
    y = start_y_ + bob * std::sin(mp);
}

void obj_g3_pointer::draw() {
    if (image_alpha <= 0 || !rt().renderer().sprite_exists(sprite_index)) return;
    draw_self();
}

}  // namespace wy::game
