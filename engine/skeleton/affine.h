#pragma once
// A 2D affine transform in room coordinates (y down). Angles are degrees counter-clockwise as
// seen on screen, like the renderer's.
#include <cmath>
#include <utility>

namespace wy {

struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty

    // Scale, then rotate, then move to (x, y): how a sprite or a bone is placed.
    static Affine place(double x, double y, double angle, double sx, double sy) {
        double rad = angle * 3.14159265358979323846 / 180.0;
        double cs = std::cos(rad), sn = std::sin(rad);
        return {cs * sx, -sn * sx, sn * sy, cs * sy, x, y};
    }

    // This transform applied after `o`.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    std::pair<double, double> apply(double x, double y) const {
        return {a * x + c * y + tx, b * x + d * y + ty};
    }
};

}  // namespace wy
