/*
 * Computes the points of filled and outlined shapes with plain arithmetic and no GL calls. The
 * ring functions give outlines, and fan fills one with triangles. For an outline, inset makes a
 * second ring with as many points, and band joins the two index by index. A ring's last point
 * joins its first without being repeated. inset takes its inward side from the clockwise order, so
 * a reversed ring would grow instead.
 */
#include "platform/gl/shapes.h"

#include <algorithm>
#include <cmath>

namespace wy::gl {
namespace {

constexpr double pi = 3.14159265358979323846;

// Enough segments that no edge is longer than about four pixels.
int segments_for(double radius, int least, int most) {
    // A radius of 20 has a circumference of about 125.7, and a quarter of that rounds up to 32
    // segments.
    return std::clamp(static_cast<int>(std::ceil(2 * pi * std::abs(radius) / 4)), least, most);
}

void arc(Ring& ring, double cx, double cy, double rx, double ry, double from, double to,
         int segments) {
    // Both ends are included, so this adds segments + 1 points.
    for (int i = 0; i <= segments; ++i) {
        double a = from + (to - from) * i / segments;
        ring.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
}

}  // namespace

Ring rect_ring(double x1, double y1, double x2, double y2) {
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

Ring inset(const Ring& ring, double by) {
    std::size_t n = ring.size();
    Ring out;
    if (n < 3) return ring;
    // Inward normal of the edge a -> b on a ring that turns clockwise on the screen (y down).
    auto normal = [](Point a, Point b) {
        double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        return length > 0 ? Point{-dy / length, dx / length} : Point{0, 0};
    };
    for (std::size_t i = 0; i < n; ++i) {
        Point n1 = normal(ring[(i + n - 1) % n], ring[i]);
        Point n2 = normal(ring[i], ring[(i + 1) % n]);
        Point m{n1.x + n2.x, n1.y + n2.y};
        double length = std::hypot(m.x, m.y);
        // The two edge normals cancel out or are both zero, so there is no direction to move in
        // and the point stays.
        if (length == 0) {
            out.push_back(ring[i]);
            continue;
        }
        m = {m.x / length, m.y / length};
        // A point shared by two corner arcs has one edge of no length; its normal is 0.
        double along = std::max({m.x * n1.x + m.y * n1.y, m.x * n2.x + m.y * n2.y, 0.25});
        // At a square corner along is about 0.707, so the point moves 1.414 * by diagonally, which
        // is by along each axis. The floor of 0.25 keeps sharp corners from moving more than 4 *
        // by.
        out.push_back({ring[i].x + m.x * by / along, ring[i].y + m.y * by / along});
    }
    return out;
}

Ring ellipse_ring(double cx, double cy, double rx, double ry) {
    Ring ring;
    int n = segments_for(std::max(std::abs(rx), std::abs(ry)), 16, 256);
    // Stops one step short of the full turn so the first point isn't repeated: 16 points end at
    // 337.5 degrees.
    arc(ring, cx, cy, rx, ry, 0, 2 * pi * (n - 1) / n, n - 1);
    return ring;
}

Ring roundrect_ring(double x1, double y1, double x2, double y2, double radius) {
    double l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    // The radius is held to half the shorter side, so a 10 by 4 box gets at most 2.
    double rad = std::clamp(radius, 0.0, std::min(r - l, b - t) / 2);
    if (rad <= 0) return rect_ring(l, t, r, b);
    Ring ring;
    // A corner is a quarter circle, as long as a full circle of a quarter of the radius.
    int n = segments_for(rad / 4, 2, 32);
    // The arcs run from the top left clockwise; the straight sides come from joining one arc's end
    // to the next one's start.
    arc(ring, l + rad, t + rad, rad, rad, pi, 1.5 * pi, n);
    arc(ring, r - rad, t + rad, rad, rad, 1.5 * pi, 2 * pi, n);
    arc(ring, r - rad, b - rad, rad, rad, 0, 0.5 * pi, n);
    arc(ring, l + rad, b - rad, rad, rad, 0.5 * pi, pi, n);
    return ring;
}

std::vector<Point> fan(const Ring& ring) {
    std::vector<Point> out;
    if (ring.size() < 3) return out;
    // The mean of the points lies inside a convex ring, so triangles from it to each edge cover
    // the ring without overlap.
    Point c{0, 0};
    for (const Point& p : ring) {
        c.x += p.x / ring.size();
        c.y += p.y / ring.size();
    }
    for (std::size_t i = 0; i < ring.size(); ++i) {
        out.push_back(c);
        out.push_back(ring[i]);
        out.push_back(ring[(i + 1) % ring.size()]);
    }
    return out;
}

std::vector<Point> band(const Ring& outer, const Ring& inner) {
    std::vector<Point> out;
    // Points are paired by index, so rings of different lengths give no triangles.
    if (outer.size() != inner.size() || outer.size() < 2) return out;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        std::size_t j = (i + 1) % outer.size();
        out.insert(out.end(), {outer[i], outer[j], inner[j], outer[i], inner[j], inner[i]});
    }
    return out;
}

std::vector<Point> line_corners(double x1, double y1, double x2, double y2, double width) {
    double dx = x2 - x1, dy = y2 - y1;
    double length = std::hypot(dx, dy);
    // A line of no length is given a horizontal direction, which avoids dividing by zero below.
    if (length == 0) {
        dx = 1;
        length = 1;
    }
    double nx = -dy / length * width / 2, ny = dx / length * width / 2;
    return {{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}};
}

}  // namespace wy::gl
