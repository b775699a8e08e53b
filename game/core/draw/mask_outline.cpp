/*
 * Builds a polygon around a sprite's mask by placing points on its box and pulling them inward in
 * passes until the mask stops them. object_poly_in moves each point on its own towards the box
 * centre and thins the result; object_poly moves towards the instance's origin and also keeps the
 * edges to both neighbours off the mask. A caught point stays where it last was.
 */
#include "game/core/draw/mask_outline.h"

#include <algorithm>
#include <cmath>

namespace wy::game {
namespace {

constexpr int passes = 100;
constexpr int old_passes = 20;

struct Box {
    double left, top, right, bottom;
};

struct CreepingPoint {
    double x, y;
    // Once set it is never cleared, and later passes skip the point.
    bool caught = false;
};

// The box's border clockwise: top edge left to right, right edge down, bottom edge right to
// left, left edge up; corners once each.
std::vector<CreepingPoint> border(double left, double top, double right, double bottom, int g) {
    std::vector<CreepingPoint> points;
    // Fraction along an edge; g must be at least 2 or this divides by zero, hence the callers'
    // std::max(g, 2).
    auto f = [g](int i) { return static_cast<double>(i) / (g - 1); };
    for (int i = 0; i < g; ++i) points.push_back({left + (right - left) * f(i), top});
    // The side edges skip both ends, which the top and bottom already hold. With g = 3 the edges
    // give 3 + 1 + 3 + 1 = 8 points, in general 4g - 4.
    for (int i = 1; i < g - 1; ++i) points.push_back({right, top + (bottom - top) * f(i)});
    for (int i = 0; i < g; ++i) points.push_back({right - (right - left) * f(i), bottom});
    for (int i = 1; i < g - 1; ++i) points.push_back({left, bottom - (bottom - top) * f(i)});
    return points;
}

Placement placement(const Instance& inst) {
    return {inst.x, inst.y, inst.image_xscale, inst.image_yscale, inst.image_angle};
}

// The box as its outermost pixels' coordinates: the right and bottom edges lie on the last
// column and row, not past them.
Box pixel_box(const SpriteMask& mask, const Placement& at) {
    Rect box = mask.room_box(at);
    // The max keeps an empty box from turning inside out: with left and right both 10, right stays
    // 10 and does not become 9.
    return {box.left, box.top, std::max(box.left, box.right - 1),
            std::max(box.top, box.bottom - 1)};
}

// Whether the straight line between two points misses the mask, tested about every pixel.
bool clear_line(const SpriteMask& mask, const Placement& at, double x1, double y1, double x2,
                double y2) {
    constexpr int max_samples = 4096;
    double length = std::hypot(x2 - x1, y2 - y1);
    // Converting an infinite or NaN length to int is undefined, so such a line takes the maximum
    // count.
    int samples = std::isfinite(length)
                      ? static_cast<int>(std::min<double>(std::ceil(length), max_samples))
                      : max_samples;
    for (int i = 0; i <= samples; ++i) {
        // With no samples the two ends coincide and the single point is tested once, without
        // dividing by zero.
        double t = samples == 0 ? 0 : static_cast<double>(i) / samples;
        if (mask.contains(at, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)) return false;
    }
    return true;
}

}  // namespace

PolyOutline object_poly_in(const Instance& inst, const SpriteMask& mask, int g, double cut) {
    Placement at = placement(inst);
    Box box = pixel_box(mask, at);
    double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;

    std::vector<CreepingPoint> points =
        border(box.left, box.top, box.right, box.bottom, std::max(g, 2));
    for (int pass = 0; pass < passes; ++pass) {
        // The pull is a share of the distance still left, so steps compound: a point 100 from the
        // centre is at 99 after r = 0.01 and at 97.02 after r = 0.02. The first pass has r = 0 and
        // tests the starting position.
        double r = pass / 100.0;
        bool moved = false;
        for (CreepingPoint& p : points) {
            if (p.caught) continue;
            double nx = p.x + (cx - p.x) * r, ny = p.y + (cy - p.y) * r;
            if (mask.contains(at, nx, ny)) {
                // The position is not updated, so the point rests at its last place outside the
                // mask, or on the border if it began on the mask.
                p.caught = true;
            } else {
                p.x = nx;
                p.y = ny;
                // Set even in the first pass, where r = 0 changes no position; otherwise the loop
                // would end there.
                moved = true;
            }
        }
        if (!moved) break;
    }

    PolyOutline out;
    for (const CreepingPoint& p : points) {
        // Distance is measured from the last point kept, not the last one seen, so a run of close
        // points cannot vanish as a whole. The first point is always kept, and the last is not
        // compared with it.
        if (!out.xs.empty() && std::hypot(p.x - out.xs.back(), p.y - out.ys.back()) <= cut) {
            continue;
        }
        out.xs.push_back(p.x);
        out.ys.push_back(p.y);
    }
    return out;
}

PolyOutline object_poly(const Instance& inst, const SpriteMask& mask, int g) {
    Placement at = placement(inst);
    Box box = pixel_box(mask, at);
    std::vector<CreepingPoint> points =
        border(box.left, box.top, box.right, box.bottom, std::max(g, 2));
    const std::size_t n = points.size();
    for (int pass = 0; pass < old_passes; ++pass) {
        double r = pass * 0.05;
        bool moved = false;
        // Points move in place, so the previous neighbour has usually taken this pass's step
        // already while the next one has not; the order of the points affects the outline.
        for (std::size_t i = 0; i < n; ++i) {
            CreepingPoint& p = points[i];
            if (p.caught) continue;
            const CreepingPoint& next = points[(i + 1) % n];
            const CreepingPoint& prev = points[(i + n - 1) % n];
            double nx = p.x + (inst.x - p.x) * r, ny = p.y + (inst.y - p.y) * r;
            // Testing whole edges, not just the point, keeps thin parts of the mask from slipping
            // between two neighbours. In the first pass, r = 0, a point whose starting edge
            // touches the mask is caught at once.
            if (clear_line(mask, at, nx, ny, next.x, next.y) &&
                clear_line(mask, at, nx, ny, prev.x, prev.y)) {
                p.x = nx;
                p.y = ny;
                moved = true;
            } else {
                p.caught = true;
            }
        }
        if (!moved) break;
    }
    PolyOutline out;
    // Nothing is thinned here: the outline keeps all n points in border order.
    for (const CreepingPoint& p : points) {
        out.xs.push_back(p.x);
        out.ys.push_back(p.y);
    }
    return out;
}

}  // namespace wy::game
