/*
 * Reads the finger edges once per frame, then serves the back key, then the touches, all from
 * begin_step. A finger belongs to an instance from the press it wins until its release, through
 * mt_devId_p on that instance. Releases and global events are performed while the instances are
 * walked, but the ordinary press waits until the walk has found the topmost hit.
 */
#include "game/core/touch/mt_pool.h"

#include "engine/runtime/runtime.h"
#include "game/core/touch/mt_obj.h"
#include "game/core/touch/timing_aid.h"
#include "game/core/util/dlog.h"

namespace wy::game {
namespace {

constexpr int idle_alarm = 0;
// Start value of the depth search: an instance at this depth or deeper can't win a press.
constexpr double no_depth = 4294967296.0;

// Runs a touch event as the instance itself, the pool being "other".
template <class Fn>
void perform(mtObj& inst, Fn&& fn) {
    rt().with(inst.id, [&](Instance&) { fn(inst); });
}

}  // namespace

obj_mtPool& obj_mtPool::ensure() {
    if (auto* pool = rt().first<obj_mtPool>()) return *pool;
    return *rt().instance_create<obj_mtPool>(0, 0);
}

void obj_mtPool::create() {
    for (obj_mtPool* other : rt().all<obj_mtPool>()) {
        if (other != this) {
            // The newcomer goes, so the pool already running keeps its masks and single-mode
            // state.
            rt().instance_destroy(this);
            return;
        }
    }
    persistent = true;
    run_first = true;
    visible = false;
}

void obj_mtPool::room_start() {
    mt_singleMode = false;
    masks.forget_missing(rt().renderer());
}

void obj_mtPool::begin_step() {
    read_fingers();
    // The back key comes before the touches, so what its handler disables or destroys gets no
    // touch in this frame.
    if (rt().input().key_pressed(vk_backspace)) {
        // Only the chosen candidate hears the back key; no key-press event gets it.
        rt().input().clear_key(vk_backspace);
        deliver_back_key();
    }
    deliver_touches();
    for (bool up : mt_left_released) {
        // Every release starts the count again from 3600 frames; alarm_event turns power saving on
        // when it runs out.
        if (up) alarm[idle_alarm] = idle_frames;
    }
    timing_aid();
}

void obj_mtPool::alarm_event(int n) {
    if (n != idle_alarm) return;
    dlog("!Screen sleep!");
    rt().device().set_power_saving(true);
}

void obj_mtPool::read_fingers() {
    const Input& in = rt().input();
    for (int n = 0; n < finger_count; ++n) {
        auto i = static_cast<std::size_t>(n);
        // Fingers beyond fingers() are written as false, not skipped, so no flag from an earlier
        // frame survives in single mode.
        mt_left_pressed[i] = n < fingers() && in.finger(n).pressed;
        mt_left_released[i] = n < fingers() && in.finger(n).released;
    }
}

void obj_mtPool::deliver_back_key() {
    BackKeyTarget* chosen = nullptr;
    Instance* chosen_inst = nullptr;
    // A candidate at 99999 or deeper never gets the key. Among equal depths the first one visited
    // keeps it.
    double best = back_key_depth_limit;
    for (Instance* i : rt().all_instances()) {
        auto* t = dynamic_cast<BackKeyTarget*>(i);
        if (i->alive() && t && t->track_back_key && i->depth < best) {
            best = i->depth;
            chosen = t;
            chosen_inst = i;
        }
    }
    // Called after the search, so a handler that creates or destroys instances can't disturb the
    // walk.
    if (chosen) rt().with(chosen_inst->id, [&](Instance&) { chosen->on_back_key(); });
}

void obj_mtPool::deliver_touches() {
    const Input& in = rt().input();
    InstanceId best = noone;
    int best_finger = -1;
    double best_depth = no_depth;

    for (mtObj* inst : rt().all<mtObj>()) {
        if (!inst->alive() || !inst->mt_enable) continue;
        if (inst->mt_global) {
            // Liveness is tested again for each finger, because a handler called for the previous
            // one may have destroyed the instance.
            for (int n = 0; n < fingers() && inst->alive(); ++n) {
                const Finger& f = in.finger(n);
                auto point_at_finger = [&] {
                    inst->mt_mouse_x = f.x;
                    inst->mt_mouse_y = f.y;
                };
                auto i = static_cast<std::size_t>(n);
                if (mt_left_pressed[i]) {
                    inst->mt_globalDevId = n;
                    point_at_finger();
                    perform(*inst, [](mtObj& m) { m.on_press_global(); });
                }
                if (mt_left_released[i]) {
                    point_at_finger();
                    perform(*inst, [](mtObj& m) { m.on_release_global(); });
                }
                // Between press and release the position keeps following the finger of the last
                // global press, even if that finger owns another instance.
                if (n == inst->mt_globalDevId) point_at_finger();
            }
        }
        for (int k = 0; k < fingers() && inst->alive(); ++k) {
            const Finger& f = in.finger(k);
            auto i = static_cast<std::size_t>(k);
            bool inside = inst->contains(f.x, f.y);
            bool owns = inst->mt_devId_p == k;
            // The position is brought up to date before the release below, so release handlers see
            // where the finger was lifted.
            if (owns) {
                inst->follow(f.x, f.y);
                inst->mt_over = inside;
            }
            // Only the smallest depth is kept: of hits at 50 and 10, the one at 10 wins. One press
            // at most is delivered per frame, even when two fingers go down together.
            if (mt_left_pressed[i] && inside && inst->depth < best_depth) {
                best = inst->id;
                best_finger = k;
                best_depth = inst->depth;
            }
            if (mt_left_released[i] && owns) {
                // on_release needs the finger inside, on_release_global doesn't. Ownership is
                // cleared after both, so the handlers can still read mt_devId_p.
                if (inside) perform(*inst, [](mtObj& m) { m.on_release(); });
                perform(*inst, [](mtObj& m) { m.on_release_global(); });
                inst->mt_over = false;
                inst->mt_devId_p = -1;
            }
        }
    }

    // The winner was kept by id because a handler run later in the walk may have destroyed it.
    // Without a winner nothing is pressed.
    auto* winner = dynamic_cast<mtObj*>(rt().find(best));
    if (!winner) return;
    const Finger& f = in.finger(best_finger);
    winner->mt_devId_p = best_finger;
    // Position and ownership are set before on_press, since handlers such as obj_drag's read them.
    winner->follow(f.x, f.y);
    winner->mt_over = true;
    perform(*winner, [](mtObj& m) { m.on_press(); });
}

}  // namespace wy::game
