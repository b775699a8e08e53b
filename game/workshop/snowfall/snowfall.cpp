/*
 * Runs a particle system that exists only in season. Creation records the view, makes the flake
 * kinds and two emitters, fills the rectangle once and starts the alarm that keeps feeding the
 * line above the view. Each step drops recycled flakes that have sunk past the drop line. The
 * instance owns the system, kinds and emitters through their ids and releases them at room end or
 * clean-up.
 */
#include "game/workshop/snowfall/snowfall.h"

#include <algorithm>
#include <string>

#include "engine/particles/part_api.h"
#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"

namespace wy::game {
namespace {

constexpr int new_year_event = 12;
constexpr int respawning_kinds = 3;  // kinds 1 to 3 start again at the end of their life
constexpr int respawn_life = 90;
constexpr int fading_life_min = 300, fading_life_max = 600;
constexpr double sway = 10, turn = 1;

}  // namespace

// One margin below the rectangle emitter's lower edge, so a newly emitted flake is not dropped at
// once: a view at y 0 and 576 high emits down to 626 and drops below 676.
double obj_snowfall::drop_line() const { return vy + vh + 2 * margin; }

bool obj_snowfall::snow_season() {
    return global.events_numb == 1 || global.events_name == new_year_event;
}

void obj_snowfall::create() {
    if (!snow_season()) {
        // Leaves before anything is allocated; the ids are still -1, so clean_up has nothing to
        // free.
        rt().instance_destroy(this);
        return;
    }
    const View& v = rt().view();
    vx = v.x;
    vy = v.y;
    vw = v.w;
    vh = v.h;

    system = part_system_create();
    // Above every instance present now.
    double d = -1;
    for (Instance* i : rt().all_instances()) {
        if (i->depth < d) d = i->depth - 1;
    }
    part_system_depth(system, d);

    make_kinds();
    rectangle = part_emitter_create(system);
    part_emitter_region(system, rectangle, vx - margin, vx + vw + margin, vy - margin,
                        vy + vh + margin, ps_shape_rectangle);
    line = part_emitter_create(system);
    part_emitter_region(system, line, vx - margin, vx + vw + margin, vy - margin, vy - margin,
                        ps_shape_line);
    for (int k : kind) part_emitter_burst(system, rectangle, k, burst_per_kind);
    alarm[emit_alarm] = 1;
}

void obj_snowfall::make_kinds() {
    for (int n = 0; n < kinds; ++n) {
        int t = part_type_create();
        kind[static_cast<std::size_t>(n)] = t;
        SpriteId flake = global.spr("spr_snowflake_" + std::to_string(n + 1));
        bool respawning = n < respawning_kinds;
        // Respawning kinds play their sprite's frames stretched over one life; the fading kind
        // takes a random frame instead.
        part_type_sprite(t, flake, respawning, respawning, !respawning);
        part_type_scale(t, 1, 1);
        part_type_speed(t, 0.5, 1, 0, 0);
        part_type_direction(t, 270, 270, 0, sway);
        part_type_blend(t, true);
        if (respawning) {
            part_type_size(t, 0.25, 0.25, 0, 0);
            part_type_orientation(t, 0, 359, turn, 0, true);
            part_type_life(t, respawn_life, respawn_life);
            part_type_alpha1(t, 1);
            // Each dying flake spawns one of its own kind where it ends, so these never run out by
            // age and step() has to remove them.
            part_type_death(t, 1, t);
        } else {
            part_type_size(t, 0.25, 0.35, 0, 0);
            part_type_orientation(t, 0, 359, 0, 0, true);
            part_type_life(t, fading_life_min, fading_life_max);
            part_type_alpha3(t, 1, 1, 0.1);
        }
    }
}

void obj_snowfall::step() {
    // Nothing shows a flake this far below the view, and it would only start again there.
    for (int n = 0; n < respawning_kinds; ++n)
        part_particles_drop_below(system, kind[static_cast<std::size_t>(n)], drop_line());
}

void obj_snowfall::alarm_event(int n) {
    if (n != emit_alarm) return;
    for (int k : kind) part_emitter_burst(system, line, k, 1);
    alarm[emit_alarm] = emit_every;
}

void obj_snowfall::room_end() {
    if (rt().room_persistent(rt().room())) return;  // kept, frozen, behind the pause screen
    free_system();
    rt().instance_destroy(this);
}

void obj_snowfall::clean_up() { free_system(); }

void obj_snowfall::free_system() {
    // Every id goes back to -1 once released, so a second call, from clean_up after room_end, does
    // nothing.
    for (int& k : kind) {
        if (k >= 0) part_type_destroy(k);
        k = -1;
    }
    if (system >= 0) {
        part_emitter_destroy(system, rectangle);
        part_emitter_destroy(system, line);
        part_system_destroy(system);
    }
    system = rectangle = line = -1;
}

}  // namespace wy::game
