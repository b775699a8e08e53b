#pragma once
// The game's water calls. Each room has its own water, made on first use: it is updated in
// every begin step while its room runs, frozen with a room kept for the pause screen, and gone
// with an ordinary room. Velocities are room units a second, gravity room units a second².
#include <cstdint>

#include "engine/core/colour.h"
#include "engine/render/renderer.h"

namespace wy {

constexpr std::uint32_t phy_particle_flag_water = 0;  // plain water, no special behaviour

void physics_world_gravity(double gx, double gy);
void physics_world_update_speed(int updates_per_second);
void physics_world_update_iterations(int iterations);

void physics_particle_set_radius(double radius);
void physics_particle_set_max_count(int count);  // 0: no limit
void physics_particle_set_density(double density);
void physics_particle_set_damping(double damping);

// False when the room's water is full.
bool physics_particle_create(std::uint32_t flags, double x, double y, double xv, double yv,
                             Colour colour, double alpha, int category);
int physics_particle_count();
// Removes the particles inside the box given by its centre and half sizes.
void physics_particle_delete_region_box(double x, double y, double half_w, double half_h);

// Draws the particles of a category, each in its own colour and alpha...
void physics_particle_draw(std::uint32_t typemask, int category, SpriteId sprite, int frame);
// ...or all with the given scale, angle, colour and alpha.
void physics_particle_draw_ext(std::uint32_t typemask, int category, SpriteId sprite, int frame,
                               double xscale, double yscale, double angle, Colour colour,
                               double alpha);

}  // namespace wy
