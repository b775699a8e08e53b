#pragma once
// A room's water: many small round particles moved in fixed updates (a number a second, so
// game frames and updates need not match). Each update applies gravity and damping, moves the
// particles, pushes overlapping ones apart so water spreads, and keeps them inside the room.
// Everything runs in one fixed order, so a run repeats exactly.
#include <cstdint>
#include <vector>

#include "engine/core/colour.h"
#include "engine/render/renderer.h"

namespace wy {

struct WaterParticle {
    double x = 0, y = 0;
    double vx = 0, vy = 0;  // room units a second
    Colour colour = c_white;
    double alpha = 1;
    int category = 0;
    std::uint32_t flags = 0;
};

class WaterWorld {
public:
    void set_radius(double r) { radius_ = r > 0 ? r : radius_; }
    void set_max_count(int n) { max_count_ = n; }  // 0: no limit
    // How hard overlapping particles push apart: 0 not at all, 1 fully apart in one iteration.
    void set_density(double d) { density_ = d; }
    void set_damping(double d) { damping_ = d; }  // velocity lost a second, proportionally
    void set_gravity(double gx, double gy) { gx_ = gx, gy_ = gy; }  // room units a second²
    void set_update_speed(int per_second) { updates_per_second_ = per_second; }
    void set_iterations(int n) { iterations_ = n; }

    // False when the store is full.
    bool create(std::uint32_t flags, double x, double y, double vx, double vy, Colour colour,
                double alpha, int category);
    // Removes the particles whose centre lies in the box; returns how many.
    int delete_box(double cx, double cy, double half_w, double half_h);
    int count() const { return static_cast<int>(particles_.size()); }
    const std::vector<WaterParticle>& particles() const { return particles_; }

    // One game frame in a room of the given size.
    void step(double room_w, double room_h);

    // Draws the particles of the category whose flags include all of `typemask`.
    void draw(Renderer& renderer, std::uint32_t typemask, int category, SpriteId sprite, int frame,
              double xscale, double yscale, double angle, Colour colour, double alpha) const;
    void draw_own_colours(Renderer& renderer, std::uint32_t typemask, int category, SpriteId sprite,
                          int frame) const;

private:
    void update(double dt, double room_w, double room_h);
    void push_apart(double room_w, double room_h);
    void keep_inside(WaterParticle& p, double room_w, double room_h) const;
    template <class Fn>
    void each_drawn(std::uint32_t typemask, int category, Fn&& fn) const;

    double radius_ = 4;
    int max_count_ = 0;
    double density_ = 1, damping_ = 0;
    double gx_ = 0, gy_ = 0;
    int updates_per_second_ = 30, iterations_ = 1;
    double pending_updates_ = 0;
    std::vector<WaterParticle> particles_;
};

}  // namespace wy
