#include "game/core/draw/mask_outline.h"

#include <algorithm>
#include <cmath>

namespace wy::game {
namespace {

constexpr int passes = 100;

struct CreepingPoint {
    double x, y;
    bool caught = false;
};

// The box's border clockwise: top edge left to right, right edge down, bottom edge right to
// left, left edge up; corners once each.
std::vector<CreepingPoint> border(double left, double top, double right, double bottom, int g) {
    std::vector<CreepingPoint> points;
    auto f = [g](int i) { return static_cast<double>(i) / (g - 1); };
    for (int i = 0; i < g; ++i) points.push_back({left + (right - left) * f(i), top});
    for (int i = 1; i < g - 1; ++i) points.push_back({right, top + (bottom - top) * f(i)});
    for (int i = 0; i < g; ++i) points.push_back({right - (right - left) * f(i), bottom});
    for (int i = 1; i < g - 1; ++i) points.push_back({left, bottom - (bottom - top) * f(i)});
    return points;
}

}  // namespace

PolyOutline object_poly_in(const Instance& inst, const SpriteMask& mask, int g, double cut) {
    Placement at{inst.x, inst.y, inst.image_xscale, inst.image_yscale, inst.image_angle};
    // The box as its outermost pixels' coordinates: the right and bottom edges lie on the
    // last column and row, not past them.
    Rect box = mask.room_box(at);
    double right = std::max(box.left, box.right - 1), bottom = std::max(box.top, box.bottom - 1);
    double cx = (box.left + right) / 2, cy = (box.top + bottom) / 2;

    std::vector<CreepingPoint> points = border(box.left, box.top, right, bottom, std::max(g, 2));
    for (int pass = 0; pass < passes; ++pass) {
        double r = pass / 100.0;
        bool moved = false;
        for (CreepingPoint& p : points) {
            if (p.caught) continue;
            double nx = p.x + (cx - p.x) * r, ny = p.y + (cy - p.y) * r;
            if (mask.contains(at, nx, ny)) {
                p.caught = true;
            } else {
                p.x = nx;
                p.y = ny;
                moved = true;
            }
        }
        if (!moved) break;
    }

    PolyOutline out;
    for (const CreepingPoint& p : points) {
        if (!out.xs.empty() && std::hypot(p.x - out.xs.back(), p.y - out.ys.back()) <= cut) {
            continue;
        }
        out.xs.push_back(p.x);
        out.ys.push_back(p.y);
    }
    return out;
}

}  // namespace wy::game
