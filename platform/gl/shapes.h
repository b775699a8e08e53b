#pragma once
// Outlines of the filled shapes as rings of points (clockwise on the screen), and the triangles
// that fill a ring or the band between two rings of the same length.
#include <vector>

#include "engine/render/placement.h"

namespace wy::gl {

using Ring = std::vector<Point>;

Ring rect_ring(double x1, double y1, double x2, double y2);
Ring ellipse_ring(double cx, double cy, double rx, double ry);
Ring roundrect_ring(double x1, double y1, double x2, double y2, double radius);
// The same convex ring moved `by` pixels inwards along every edge, for outlines.
Ring inset(const Ring& ring, double by);

// Triangles (three points each) filling a convex ring.
std::vector<Point> fan(const Ring& ring);
// Triangles filling the band between a ring and a smaller one inside it.
std::vector<Point> band(const Ring& outer, const Ring& inner);
// The four corners of a line of the given width: start left, end left, end right, start right.
std::vector<Point> line_corners(double x1, double y1, double x2, double y2, double width);

}  // namespace wy::gl
