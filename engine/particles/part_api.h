#pragma once
// The game's particle calls. A particle system lives in the room it was made in, like an
// instance: it is drawn among the instances at its depth, updated in every begin step,
// frozen with a room kept for the pause screen and gone with an ordinary room. Particle types
// are shared by every system of the run. Ids of systems, types and emitters are never reused;
// calls with an unknown id do nothing.
#include "engine/particles/particle_system.h"

namespace wy {

constexpr EmitterShape ps_shape_rectangle = EmitterShape::rectangle;
constexpr EmitterShape ps_shape_line = EmitterShape::line;

// --- Systems ---
int part_system_create();
bool part_system_exists(int ps);
void part_system_destroy(int ps);
void part_system_depth(int ps, double depth);
void part_system_automatic_update(int ps, bool on);
void part_system_automatic_draw(int ps, bool on);
void part_system_update(int ps);  // one step now
void part_system_drawit(int ps);  // draws now, into the current target
void part_system_clear(int ps);   // particles and emitters
void part_particles_clear(int ps);
int part_particles_count(int ps);
void part_particles_create(int ps, double x, double y, int type, int count);
// Removes the system's particles of the type that lie below y.
void part_particles_drop_below(int ps, int type, double y);

// --- Types ---
int part_type_create();
bool part_type_exists(int type);
void part_type_destroy(int type);  // live particles of it run out their lives
void part_type_sprite(int type, SpriteId sprite, bool animate, bool stretch, bool random);
void part_type_size(int type, double min, double max, double increment, double wiggle);
void part_type_scale(int type, double xscale, double yscale);
void part_type_speed(int type, double min, double max, double increment, double wiggle);
void part_type_direction(int type, double min, double max, double increment, double wiggle);
void part_type_orientation(int type, double min, double max, double increment, double wiggle,
                           bool relative);
void part_type_gravity(int type, double amount, double direction);
void part_type_life(int type, int min, int max);
void part_type_alpha1(int type, double alpha);
void part_type_alpha2(int type, double start, double end);
void part_type_alpha3(int type, double start, double middle, double end);
void part_type_colour1(int type, Colour colour);
void part_type_blend(int type, bool additive);
void part_type_death(int type, int count, int death_type);

// --- Emitters ---
int part_emitter_create(int ps);
bool part_emitter_exists(int ps, int emitter);
void part_emitter_destroy(int ps, int emitter);
void part_emitter_region(int ps, int emitter, double xmin, double xmax, double ymin, double ymax,
                         EmitterShape shape);
void part_emitter_burst(int ps, int emitter, int type, int count);
void part_emitter_stream(int ps, int emitter, int type, int count);  // every update

}  // namespace wy
