/*
 * Once its name, place and scale are set, start_event makes a machine load its skeleton, set off
 * along a level path and create two balloons, which it holds by id. Each end step then places the
 * balloons and sets the engine's gain from x. At the end of the path the machine calls the
 * controller's finish if no other is left, and destroys itself.
 */
#include "game/menus/parade/obj_pd_transport.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_api.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/content/packs.h"
#include "game/content/transport_animations.h"
#include "game/content/transport_sounds.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/util/dlog.h"
#include "game/menus/parade/balloon_offsets.h"
#include "game/menus/parade/obj_pd_background.h"
#include "game/menus/parade/obj_pd_ballon.h"

namespace wy::game {
namespace {

constexpr int balloon_frames = 40;
constexpr int tilt_from = 10, tilt_to = 16;

obj_pd_ballon* balloon(int id) { return dynamic_cast<obj_pd_ballon*>(rt().find(id)); }

}  // namespace

// A triangle over the drive: x 70 gives p = 410 / 1640 = 0.25 and a gain of 0.5, and x 480 gives
// 1. The clamp lets x reach 1400, where p is about 1.06, so the max is needed to keep the gain
// from going below 0.
double obj_pd_transport::engine_gain(double x) {
    const double p = (std::clamp(x, sound_from, sound_to) - sound_from) / sound_span;
    return std::max(0.0, 1 - std::abs(2 * p - 1));
}

void obj_pd_transport::user_event(int n) {
    if (n == start_event) start();
}

void obj_pd_transport::start() {
    const std::string animation = get_tran_animation(name);
    sprite_index = load_sprite_pack("spr_an_" + name, "transport/animation/" + animation + ".json",
                                    get_tran_pack_name(name));
    // The backdrop's sprite serves as the mask, so the controller must have loaded it before any
    // machine starts.
    mask_index = global.spr("spr_pd_back");
    skeleton_animation_set(*this, "parade");
    image_speed = anim_speed;

    Path path;
    path.add_point(x, y, point_speed);
    path.add_point(end_x, y, point_speed);
    // The path belongs to this machine and is deleted in clean_up.
    path_ = rt().path_add(path);
    rt().path_start(this, path_, path_speed, 0, true);

    std::tie(blx, bly) = get_pd_ballon(name);
    std::tie(blx2, bly2) = get_pd_ballon_2(name);
    Random& r = rt().random();
    for (int* slot : {&baloon, &baloon2}) {
        auto* b = rt().instance_create<obj_pd_ballon>(x, y, depth - 1);
        b->image_angle = r.irandom_range(tilt_from, tilt_to);
        // Random tilts and starting frames keep the balloons from all swinging alike.
        b->image_index = r.irandom(balloon_frames - 1);
        *slot = b->id;
    }
}

void obj_pd_transport::end_step() {
    if (obj_pd_ballon* b = balloon(baloon)) {
        b->x = x + blx;
        b->y = y + bly;
    }
    if (obj_pd_ballon* b = balloon(baloon2)) {
        b->x = x + blx2;
        b->y = y + bly2;
    }
    if (!do_snd && x > sound_from) {
        // Set even when no sound starts, so the start is tried only once. Machines further left
        // than -340 wait in silence.
        do_snd = 1;
        esnd = snd(get_parade_tran_snd(get_tran_animation(name)), true, engine_sound_priority);
        if (esnd >= 0) audio_sound_gain(esnd, 0, 0);
    }
    if (do_snd && esnd >= 0) audio_sound_gain(esnd, engine_gain(x), 0);
}

void obj_pd_transport::path_end() {
    stop_engine();
    bool others = false;
    for (obj_pd_transport* m : rt().all<obj_pd_transport>()) {
        // Destroyed machines may still be listed, hence the check for living ones.
        if (m != this && m->alive()) others = true;
    }
    if (!others) {
        if (auto* bg = rt().first<obj_pd_background>()) bg->finish(depth);
    }
    rt().instance_destroy(this);
}

// Hangs the first balloon where the press landed, to tune the balloon table.
void obj_pd_transport::on_press() {
    blx = mt_mouse_x - x;
    bly = mt_mouse_y - y;
    dlog("parade balloon " + name + ": " + std::to_string(blx) + ", " + std::to_string(bly));
}

void obj_pd_transport::stop_engine() {
    if (esnd >= 0) audio_stop_sound(esnd);
    // With -1 here, end_step leaves the gain alone and the second call, from clean_up, does
    // nothing.
    esnd = -1;
}

void obj_pd_transport::clean_up() {
    stop_engine();
    if (path_ >= 0) rt().path_delete(path_);
    path_ = -1;
}

}  // namespace wy::game
