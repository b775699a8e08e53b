/*
 * Turns strokes on a pump handle into a rising fuel gauge. A stroke, whether from a direct touch
 * or from a finger the tracker sees sliding in, goes through press(), which raises the station's
 * target f_max; the station's step then moves fill up to that target and reports a full tank to
 * the control. Pump and station ignore strokes and filling while their act flag is off. The hint
 * hand runs on the pump's alarm, which a stroke cancels and the end of its animation sets again.
 */
#include "game/workshop/g3_fueling/pump.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/draw/shader.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/draw/draw_shaders.h"
#include "game/core/game.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sound/voice_line.h"
#include "game/core/state/global_state.h"
#include "game/core/util/analytics.h"
#include "game/workshop/g2_wash/hand.h"
#include "game/workshop/g3_fueling/control.h"
#include "game/workshop/g3_fueling/gun.h"
#include "game/workshop/mini_game_control.h"

namespace wy::game {
namespace {

constexpr const char* stroke_animation = "action";

}  // namespace

obj_g3_pump* g3_pump() { return rt().first<obj_g3_pump>(); }
obj_g3_station* g3_station() { return rt().first<obj_g3_station>(); }

// --- Pump ---

void obj_g3_pump::create() {
    mtObj::create();
    sprite_index = global.spr("spr_g3_pump");
    skeleton_animation_set(*this, stroke_animation);
    image_index = 0;
    image_speed = 0;
}

bool obj_g3_pump::in_circle(double px, double py) const {
    return std::hypot(px - x, py - (y + circle_below)) < circle_radius;
}

void obj_g3_pump::on_press() { press(); }

// One touch on the handle can arrive twice, from on_press() and from the tracker; busy, set by the
// first call, turns the second away. The result is true once the stroke plays, even when the
// station is absent, off or already full and the target stays as it was.
bool obj_g3_pump::press() {
    if (!act || busy || fade) return false;
    remove_g2_hands();
    alarm[hint_alarm] = -1;
    busy = true;
    skeleton_animation_set(*this, stroke_animation);
    image_index = 0;
    image_speed = 1;
    snd(stroke_sound);
    obj_g3_station* station = g3_station();
    if (!station || !station->act || station->fill >= 1) return true;
    if (obj_g3_hose* hose = rt().first<obj_g3_hose>()) hose->start_flow();
    // Only the target moves here, so strokes made faster than the gauge climbs add up. From 0 it
    // takes four strokes to reach 1; from the tutorial's 0.75 it takes one.
    station->f_max = std::min(1.0, station->f_max + fill_step);
    if (global.first_tutor) {
        send_event("first_step_1session", "tutorial", "fuel", "pump_tap");
    } else {
        int quarter = static_cast<int>(std::lround(station->f_max * 4));
        Game::current().hooks().report_progress("pump_tap_" + std::to_string(quarter),
                                                station->f_max >= 1);
    }
    return true;
}

void obj_g3_pump::step() {
    if (busy && image_speed > 0) {
        int frames = skeleton_animation_get_frames(*this);
        // The next stroke may start before this one has played out: with 100 frames, from about
        // frame 62.
        if (image_index >= next_press_share * frames) busy = false;
    }
    if (!fade) return;
    image_alpha -= fade_step;
    if (image_alpha <= 0) rt().instance_destroy(this);
}

void obj_g3_pump::animation_end() {
    if (image_speed <= 0) return;
    image_speed = 0;
    image_index = 0;
    busy = false;
    // A pump that is off or fading out gets no further hint.
    if (act && !fade) alarm[hint_alarm] = hint_delay;
}

void obj_g3_pump::alarm_event(int n) {
    if (n == hint_alarm) show_hint();
}

void obj_g3_pump::show_hint() {
    alarm[hint_alarm] = hint_repeat;
    auto* hand = rt().instance_create<obj_g2_hand>(x, y - hint_above);
    hand->tx = hand->x;
    hand->ty = hand->y;
    hand->play_hint();
    if (!hint_voice_due) return;
    hint_voice_due = false;
    if (obj_g3_control* c = g3_control()) c->play_pump_voice();
}

void obj_g3_pump::room_end() {
    if (room_kept_for_pause() || !rt().audio()) return;
    int stroke = rt().audio()->asset_index("gc_fuel_pump_action");
    if (stroke >= 0) rt().audio()->stop(stroke);
}

// --- Finger tracker ---

void obj_g3_ppo::create() {
    mtObj::create();
    mt_global = true;
    visible = false;
}

void obj_g3_ppo::on_press_global() {
    finger_ = mt_globalDevId;
    pre_col = false;  // a new finger comes from off the screen
}

void obj_g3_ppo::step() {
    if (finger_ < 0) return;
    const Finger& f = rt().input().finger(finger_);
    if (!f.down && !f.pressed) {
        pre_col = false;
        return;
    }
    x = f.x;
    y = f.y;
    obj_g3_pump* pump = g3_pump();
    bool inside = pump && pump->in_circle(x, y);
    // Only the crossing into the circle presses. A finger held inside has to leave and come back,
    // even if its press was refused because the pump was busy.
    if (inside && !pre_col) pump->press();
    pre_col = inside;
}

// --- Station ---

void obj_g3_station::create() {
    sprite_index = global.spr("spr_g3_station");
    image_speed = 0;
    fill = f_max = global.first_tutor ? 0.75 : 0;
}

void obj_g3_station::step() {
    if (!act) return;
    // A quarter takes 21 steps at 0.012 each. The min() lands fill exactly on f_max, so a target
    // of 1 does meet the test below.
    fill = std::min(f_max, fill + fill_speed);
    if (fill < 1) return;
    act = false;
    if (obj_g3_control* c = g3_control()) c->tank_full();
}

void obj_g3_station::draw() {
    Renderer& r = rt().renderer();
    sh = hue_per_fill * fill;
    ShaderId hue = draw_shader(shd_shift_hue);
    shader_set(hue);
    shader_set_uniform_f(shader_get_uniform(hue, "f_shift"), static_cast<float>(sh));
    auto part = [&](const char* name, double px, double py, double angle) {
        SpriteId s = global.spr(name);
        r.draw_sprite_ext(s, 0, px, py, 1, 1, angle, c_white, image_alpha);
    };
    part("spr_g3_gs_rainbow1", x - 7, y - 167, 0);
    part("spr_g3_gs_rainbow2", x + 108, y + 43, 0);
    // The reset comes before draw_self(), so the hue shift colours just the two rainbow parts.
    shader_reset();
    draw_self();
    // The angle runs from 50 at empty to -48 at full; half a tank gives 1.
    part("spr_g3_gsp", x - 8, y + 7, empty_angle + (full_angle - empty_angle) * fill);
    part("spr_g3_gsglass", x - 10, y - 25, 0);
}

}  // namespace wy::game
