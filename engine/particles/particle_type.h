#pragma once
// How the particles of one kind look and move. Ranges are drawn at random when a particle
// starts; increments apply every step; a wiggle swings the value to either side of it. Speeds
// are room units a step, angles degrees counter-clockwise (0 = right, 270 = down), life steps.
#include <memory>

#include "engine/core/colour.h"
#include "engine/render/renderer.h"

namespace wy {

struct ParticleRange {
    double min = 0, max = 0, increment = 0, wiggle = 0;
};

struct ParticleType {
    SpriteId sprite = -1;       // -1: the particle is not drawn
    bool animate = false;       // the frames run, one a step...
    bool stretch = false;       // ...or once over the particle's life
    bool random_frame = false;  // starts at a random frame instead of the first

    ParticleRange size{1, 1, 0, 0};
    double xscale = 1, yscale = 1;
    ParticleRange speed;
    ParticleRange direction;
    ParticleRange orientation;
    bool orientation_relative = false;  // the orientation adds the direction of motion
    double gravity = 0, gravity_direction = 270;

    int life_min = 100, life_max = 100;
    double alpha_start = 1, alpha_middle = 1, alpha_end = 1;
    Colour colour = c_white;
    bool additive = false;

    // On death, `death_count` particles of `death_type` start where it died (none once that
    // type is gone; a type may name itself).
    int death_count = 0;
    std::weak_ptr<const ParticleType> death_type;

    // Destroyed: its live particles run out their lives, but it starts no new ones.
    bool retired = false;
};

}  // namespace wy
