/*
 * Sprays foam from a gun the child drags, and records which points of the wash grid the spray cone
 * has covered. on_press starts the hold and its sounds; end_step then follows the finger, emits
 * bubbles and keeps one cone at the nozzle. In its own step the cone tests the grid held by the
 * wash state and reports new points through foam_hit. Once fin is set, end_step drops the hold,
 * flies the gun out and destroys it, and destroy takes the hose along.
 */
#include "game/workshop/g2_wash/foam_gun.h"

#include <algorithm>

#include "engine/audio/audio_api.h"
#include "engine/particles/part_api.h"
#include "engine/render/mask.h"
#include "engine/runtime/runtime.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/util/dlog.h"
#include "game/workshop/g2_wash/hint.h"
#include "game/workshop/g2_wash/hose.h"
#include "game/workshop/g2_wash/machine.h"
#include "game/workshop/g2_wash/wash_state.h"

namespace wy::game {
namespace {

constexpr double home_speed = 30, leave_speed = 24;
constexpr double loop_fade_ms = 100, loop_stop_ms = 150;

// One spray particle kind: bubbles thrown out of the nozzle, turning as they fly.
int spray_type(double dir_min, double dir_max, double turn) {
    int t = part_type_create();
    part_type_sprite(t, global.spr("spr_g2_soapsuds"), false, false, true);
    part_type_size(t, 0.05, 0.05, 0, 0.2);
    part_type_speed(t, 15, 25, -1, 1);
    // turn bends the path on each step, so 2 over a life of 10 steps swings a bubble by 20
    // degrees; the gun's two types turn opposite ways.
    part_type_direction(t, dir_min, dir_max, turn, 0);
    part_type_life(t, 5, 15);
    part_type_blend(t, false);
    return t;
}

obj_g2_foamTriangle* cone() { return rt().first<obj_g2_foamTriangle>(); }

void remove_cone() {
    for (obj_g2_foamTriangle* c : rt().all<obj_g2_foamTriangle>()) rt().instance_destroy(c);
}

}  // namespace

void obj_g2_foamgun::create() {
    mtObj::create();
    sprite_index = global.spr("spr_g2_foamgun");
    mt_enable = false;
    home_x = x;
    home_y = y;
    ps_ = part_system_create();
    part_system_depth(ps_, depth - 1);
    spray_a_ = spray_type(150, 270, 2);
    spray_b_ = spray_type(160, 280, -2);
    emitter_ = part_emitter_create(ps_);
    auto* hose = rt().instance_create<obj_g2_hose>(x, y, depth + 0.1);
    hose->target = id;
    hose_ = hose->id;
}

void obj_g2_foamgun::on_press() {
    if (busy || fin) return;
    alarm[hint_alarm] = -1;
    remove_wash_hints();
    // Hints are removed again two steps later, which also catches one made in between.
    alarm[hand_clear_alarm] = 2;
    snd(snd_pick_up);
    md = true;
    // A flight home still under way would pull the gun off the finger.
    flight_.stop();
    // Keeping the grab offset stops the gun from jumping its origin to the finger.
    mdx = x - mt_mouse_x;
    mdy = y - mt_mouse_y;
    dlog("foam gun offset " + std::to_string(mdx) + " " + std::to_string(mdy));
    if (!audio_is_playing(snd_soap_spray)) soap_s = start_loop(snd_soap_spray, 0);
    loop_gain(soap_s, 1, loop_fade_ms);
    if (!audio_is_playing(snd_soap_spray_over)) soap_so = start_loop(snd_soap_spray_over, 0);
}

void obj_g2_foamgun::on_release_global() {
    if (!md) return;
    // Checked before md is cleared, so the wash state is still given a held gun.
    if (obj_g2_bubleholder* w = wash_state()) w->foam_check(*this);
    md = false;
    loop_gain(soap_s, 0, loop_stop_ms);
    loop_gain(soap_so, 0, loop_stop_ms);
    alarm[hint_alarm] = hint_delay;
}

void obj_g2_foamgun::send_home() {
    if (flight_.active || (x == home_x && y == home_y)) return;
    flight_.start(home_x, home_y, home_speed);
}

void obj_g2_foamgun::leave_at_once() {
    md = false;
    busy = false;
    fin = true;
    loop_gain(soap_s, 0, loop_stop_ms);
    loop_gain(soap_so, 0, loop_stop_ms);
    // Set here so that end_step does not start its own slower flight; at speed 1000 the gun is
    // gone almost at once.
    leaving = true;
    flight_.start(home_x + 300, home_y, 1000);
}

void obj_g2_foamgun::end_step() {
    if (fin) {
        remove_cone();
        if (md) {
            md = false;
            loop_gain(soap_s, 0, loop_stop_ms);
            loop_gain(soap_so, 0, loop_stop_ms);
        }
        // Without this flag the flight out would start anew on each step.
        if (!leaving) {
            leaving = true;
            flight_.start(home_x + 200, home_y, leave_speed);
        }
        if (flight_.advance(*this)) arrive_gone();
        return;
    }
    if (flight_.advance(*this)) flight_.stop();
    obj_g2_bubleholder* wash = wash_state();
    if (md) {
        x = mt_mouse_x + mdx;
        y = mt_mouse_y + mdy;
        // Stays inside the view.
        if (Renderer& r = rt().renderer(); r.sprite_exists(sprite_index)) {
            const View& v = rt().view();
            double l = x - r.sprite_get_xoffset(sprite_index) * image_xscale;
            double t = y - r.sprite_get_yoffset(sprite_index) * image_yscale;
            double w = r.sprite_get_width(sprite_index) * image_xscale;
            double h = r.sprite_get_height(sprite_index) * image_yscale;
            // Each clamp is zero unless that side sticks out: in a view from 0 to 1024 a left edge
            // at -30 adds 30 to x, and a right edge at 1054 takes 30 away.
            x += std::clamp(v.x - l, 0.0, 999.0) - std::clamp(l + w - (v.x + v.w), 0.0, 999.0);
            y += std::clamp(v.y - t, 0.0, 999.0) - std::clamp(t + h - (v.y + v.h), 0.0, 999.0);
        }
        loop_gain(soap_s, 1, loop_fade_ms);
        loop_gain(soap_so, 0, loop_fade_ms);
        spray();
        if (!cone())
            rt().instance_create<obj_g2_foamTriangle>(x + nozzle_dx, y + nozzle_dy, depth - 0.5);
        if (busy && wash) wash->foam_check(*this);
    } else {
        remove_cone();
        if (wash) wash->foam_check(*this);
    }
}

void obj_g2_foamgun::spray() {
    double x1 = x + nozzle_dx, y1 = y + nozzle_dy;
    part_emitter_region(ps_, emitter_, x1, x - 149, y1, y - 34, ps_shape_line);
    part_emitter_burst(ps_, emitter_, spray_a_, 40);
    part_emitter_burst(ps_, emitter_, spray_b_, 40);
}

void obj_g2_foamgun::stop_spray() {
    stop_loop(soap_s);
    stop_loop(soap_so);
}

void obj_g2_foamgun::arrive_gone() {
    // The loops are stopped first, since their handles go with the gun.
    stop_spray();
    rt().instance_destroy(this);
}

void obj_g2_foamgun::destroy() {
    // The hose is looked up by id, so one that is already gone is skipped.
    if (Instance* hose = rt().find(hose_)) rt().instance_destroy(hose);
}

void obj_g2_foamgun::alarm_event(int n) {
    if (n == hand_clear_alarm) remove_wash_hints();
    if (n == hint_alarm) show_hint();
}

void obj_g2_foamgun::show_hint() {
    double tx = x, ty = y - 30;
    if (obj_g2_machine* m = rt().first<obj_g2_machine>()) {
        tx = m->x;
        ty = m->y;
    }
    // Without a machine the hint would start and end on one point, so its end is moved 20 down:
    // for y 300 it runs from 270 to 290.
    if (tx == x && ty == y - 30) ty += 20;
    play_wash_hint(x, y - 30, tx, ty);
    alarm[hint_alarm] = hint_repeat;
}

void obj_g2_foamgun::room_end() {
    if (rt().room_persistent(rt().room())) return;
    stop_spray();
}

// --- The cone ---

void obj_g2_foamTriangle::create() {
    sprite_index = load_sprite("spr_g2_foamcone", "g2_wash/spr_g2_foamcone.png");
    Renderer& r = rt().renderer();
    // The origin goes to the middle of the right edge, so the cone stays fixed at the nozzle while
    // it changes size.
    if (r.sprite_exists(sprite_index))
        r.sprite_set_offset(sprite_index, r.sprite_get_width(sprite_index),
                            r.sprite_get_height(sprite_index) / 2);
    image_angle = angle;
    image_xscale = image_yscale = 0.3;
}

void obj_g2_foamTriangle::step() {
    obj_g2_foamgun* gun = rt().first<obj_g2_foamgun>();
    if (!gun) return;
    double nx = gun->x + obj_g2_foamgun::nozzle_dx, ny = gun->y + obj_g2_foamgun::nozzle_dy;
    bool still = nx == x && ny == y;
    x = nx;
    y = ny;
    double s = image_xscale;
    // Held still, the cone grows from 0.3 to 1.5 in 24 steps; movement shrinks it back towards 1,
    // and a cone still below 1 jumps straight to 1.
    s = still ? std::min(1.5, s + 0.05) : std::max(1.0, s - 0.05);
    image_xscale = image_yscale = s;

    obj_g2_bubleholder* wash = wash_state();
    Renderer& r = rt().renderer();
    if (!wash || !r.sprite_exists(sprite_index)) return;
    SpriteMask mask = SpriteMask::from_sprite(r, sprite_index, 0, 0);
    Placement at{x, y, s, s, image_angle};
    SampleGrid& g = wash->hit;
    for (int i = 0; i < g.columns(); ++i) {
        for (int j = 0; j < g.rows(); ++j) {
            // A point already marked is skipped, so foam_hit is not repeated for it while its
            // state stays nonzero.
            if (g.state(i, j) != 0 || !mask.contains(at, g.point_x(i), g.point_y(j))) continue;
            wash->foam_hit(g.point_x(i), g.point_y(j));
            g.set_state(i, j, 1);
        }
    }
}

}  // namespace wy::game
