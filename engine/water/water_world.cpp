/*
 * Moves and draws a room's particles. Each game frame, step works out how many fixed updates are
 * due; an update moves every particle, holds it inside the walls and then runs the pushing passes.
 * The particles stay in one vector in creation order, which also decides the order of pushing and
 * drawing, so reordering it would change both.
 */
#include "engine/water/water_world.h"

#include <algorithm>
#include <cmath>

namespace wy {

bool WaterWorld::create(std::uint32_t flags, double x, double y, double vx, double vy,
                        Colour colour, double alpha, int category) {
    // Lowering the limit removes nothing; it only refuses new particles until the count falls
    // below it.
    if (max_count_ > 0 && count() >= max_count_) return false;
    particles_.push_back({x, y, vx, vy, colour, alpha, category, flags});
    return true;
}

int WaterWorld::delete_box(double cx, double cy, double half_w, double half_h) {
    // The edges count as inside, and the remaining particles keep their order.
    return static_cast<int>(std::erase_if(particles_, [&](const WaterParticle& p) {
        return std::abs(p.x - cx) <= half_w && std::abs(p.y - cy) <= half_h;
    }));
}

void WaterWorld::step(double room_w, double room_h) {
    if (updates_per_second_ <= 0) return;
    // A frame counts as a thirtieth of a second. At 60 updates a second each call runs two; at 45
    // it adds 1.5, so calls run one and two in turn, with the half carried over.
    pending_updates_ += static_cast<double>(updates_per_second_) / 30.0;
    for (; pending_updates_ >= 1; pending_updates_ -= 1) {
        update(1.0 / updates_per_second_, room_w, room_h);
    }
}

// Gravity and damping change the velocities, the velocities move the particles; then
// neighbours and the room walls correct the positions. Corrections only ever take speed away
// (a wall stops the motion into it, touching neighbours lose the speed that brings them
// closer), so the water settles instead of gaining energy.
void WaterWorld::update(double dt, double room_w, double room_h) {
    for (WaterParticle& p : particles_) {
        // Dividing, rather than subtracting a share, keeps strong damping from reversing the
        // motion. With damping 3 and dt 1/30 the divisor is 1.1, so a speed of 11 becomes 10.
        p.vx = (p.vx + gx_ * dt) / (1 + damping_ * dt);
        p.vy = (p.vy + gy_ * dt) / (1 + damping_ * dt);
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        keep_inside(p, room_w, room_h);
    }
    if (density_ > 0) {
        for (int i = 0; i < iterations_; ++i) push_apart(room_w, room_h);
    }
}

void WaterWorld::keep_inside(WaterParticle& p, double room_w, double room_h) const {
    auto clamp_axis = [](double& pos, double& v, double low, double high) {
        if (pos < low) {
            pos = low;
            v = std::max(0.0, v);
        } else if (pos > high) {
            pos = high;
            v = std::min(0.0, v);
        }
    };
    // The inner max keeps high from falling below low in a room narrower than a particle. With
    // radius 4 and width 6, both limits are 4.
    clamp_axis(p.x, p.vx, radius_, std::max(radius_, room_w - radius_));
    clamp_axis(p.y, p.vy, radius_, std::max(radius_, room_h - radius_));
}

// One pass over every pair closer than a diameter, found through a grid of diameter-sized cells
// built by counting sort.
void WaterWorld::push_apart(double room_w, double room_h) {
    // Never zero, because set_radius ignores values that are not above 0; the divisions below rely
    // on it.
    const double diameter = 2 * radius_;
    const int cols = std::max(1, static_cast<int>(std::ceil(room_w / diameter)));
    const int rows = std::max(1, static_cast<int>(std::ceil(room_h / diameter)));
    auto cell_of = [&](const WaterParticle& p, int& cx, int& cy) {
        cx = std::clamp(static_cast<int>(p.x / diameter), 0, cols - 1);
        cy = std::clamp(static_cast<int>(p.y / diameter), 0, rows - 1);
    };
    const int n = count();
    // Counts go in one slot late, so the running sum turns them into start positions. Cells
    // holding 2, 0 and 1 particles give 0, 2, 0, 1 and then 0, 2, 2, 3; cell c owns the items from
    // cell_start[c] up to cell_start[c + 1].
    std::vector<int> cell_start(static_cast<std::size_t>(cols) * rows + 1, 0);
    std::vector<int> cell_items(static_cast<std::size_t>(n));
    std::vector<int> cell_index(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        int cx, cy;
        cell_of(particles_[i], cx, cy);
        cell_index[i] = cy * cols + cx;
        ++cell_start[cell_index[i] + 1];
    }
    for (std::size_t c = 1; c < cell_start.size(); ++c) cell_start[c] += cell_start[c - 1];
    std::vector<int> fill(cell_start.begin(), cell_start.end() - 1);
    for (int i = 0; i < n; ++i) cell_items[fill[cell_index[i]]++] = i;

    // Each particle takes half the correction. With radius 4, density 1 and centres 6 apart, both
    // move 1 and end 8 apart. Density above 1 is capped so a pair is not thrown past touching.
    const double push = std::min(1.0, density_) * 0.5;
    for (int i = 0; i < n; ++i) {
        int cx = cell_index[i] % cols, cy = cell_index[i] / cols;
        // Cells are a diameter wide, so a partner within reach is at most one cell away.
        for (int y = std::max(0, cy - 1); y <= std::min(rows - 1, cy + 1); ++y) {
            for (int x = std::max(0, cx - 1); x <= std::min(cols - 1, cx + 1); ++x) {
                int c = y * cols + x;
                for (int k = cell_start[c]; k < cell_start[c + 1]; ++k) {
                    int j = cell_items[k];
                    // Handles each pair once and skips the particle itself.
                    if (j <= i) continue;
                    WaterParticle& a = particles_[i];
                    WaterParticle& b = particles_[j];
                    double dx = b.x - a.x, dy = b.y - a.y;
                    double d2 = dx * dx + dy * dy;
                    if (d2 >= diameter * diameter) continue;
                    double d = std::sqrt(d2);
                    // Particles on the same spot have no direction between them, so they part
                    // along x.
                    double nx = d > 0 ? dx / d : 1.0, ny = d > 0 ? dy / d : 0.0;
                    double move = (diameter - d) * push;
                    a.x -= nx * move;
                    a.y -= ny * move;
                    b.x += nx * move;
                    b.y += ny * move;
                    // Negative when the two approach. Speeds 1 and -1 along the normal give -2,
                    // and at full push both end at 0; pairs already parting keep their speed.
                    double closing = (b.vx - a.vx) * nx + (b.vy - a.vy) * ny;
                    if (closing < 0) {
                        double share = closing * push;
                        a.vx += nx * share;
                        a.vy += ny * share;
                        b.vx -= nx * share;
                        b.vy -= ny * share;
                    }
                }
            }
        }
    }
    // Pushing can carry particles through a wall, so they are brought back before the next pass.
    for (WaterParticle& p : particles_) keep_inside(p, room_w, room_h);
}

template <class Fn>
void WaterWorld::each_drawn(std::uint32_t typemask, int category, Fn&& fn) const {
    for (const WaterParticle& p : particles_) {
        // A typemask of 0 matches every particle of the category.
        if (p.category == category && (p.flags & typemask) == typemask) fn(p);
    }
}

void WaterWorld::draw(Renderer& renderer, std::uint32_t typemask, int category, SpriteId sprite,
                      int frame, double xscale, double yscale, double angle, Colour colour,
                      double alpha) const {
    each_drawn(typemask, category, [&](const WaterParticle& p) {
        renderer.draw_sprite_ext(sprite, frame, p.x, p.y, xscale, yscale, angle, colour, alpha);
    });
}

void WaterWorld::draw_own_colours(Renderer& renderer, std::uint32_t typemask, int category,
                                  SpriteId sprite, int frame) const {
    each_drawn(typemask, category, [&](const WaterParticle& p) {
        renderer.draw_sprite_ext(sprite, frame, p.x, p.y, 1, 1, 0, p.colour, p.alpha);
    });
}

}  // namespace wy
