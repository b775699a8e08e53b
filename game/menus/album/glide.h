#pragma once
// A straight move of an instance to a point at a fixed speed, a step at a time.
#include <cmath>

#include "engine/runtime/instance.h"

namespace wy::game {

struct Glide {
    bool on = false;
    double to_x = 0, to_y = 0, speed = 0;

    void start(double x, double y, double pixels_per_step) {
        on = true;
        to_x = x;
        to_y = y;
        speed = pixels_per_step;
    }

    // Moves the instance one step; true on the step it arrives.
    bool advance(Instance& i) {
        if (!on) return false;
        double dx = to_x - i.x, dy = to_y - i.y, d = std::hypot(dx, dy);
        if (d <= speed) {
            i.x = to_x;
            i.y = to_y;
            on = false;
            return true;
        }
        i.x += dx / d * speed;
        i.y += dy / d * speed;
        return false;
    }
};

}  // namespace wy::game
