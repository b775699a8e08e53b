#pragma once
// Where a sprite sits in the room: position of its origin, scale and angle (degrees
// counter-clockwise on the screen, y down). Maps points of the sprite's own pixels (measured from
// its origin) into the room and back.
#include <cmath>

namespace wy {

struct Point {
    double x = 0, y = 0;
};

struct Placement {
    double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;

    Point to_room(double local_x, double local_y) const {
        double a = angle * (3.14159265358979323846 / 180.0);
        double c = std::cos(a), s = std::sin(a);
        double sx = local_x * xscale, sy = local_y * yscale;
        return {x + sx * c + sy * s, y - sx * s + sy * c};
    }

    // The inverse of to_room; only meaningful when neither scale is 0.
    Point to_local(double room_x, double room_y) const {
        double a = angle * (3.14159265358979323846 / 180.0);
        double c = std::cos(a), s = std::sin(a);
        double dx = room_x - x, dy = room_y - y;
        return {(dx * c - dy * s) / xscale, (dx * s + dy * c) / yscale};
    }

    bool invertible() const { return xscale != 0 && yscale != 0; }
};

}  // namespace wy
