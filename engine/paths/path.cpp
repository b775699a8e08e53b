/*
 * Turns a list of points into a polyline that can be read by distance travelled. Setters only
 * change the source data and mark it dirty; the next length() or at() call rebuilds the samples
 * and their running distances. Curves are flattened to short straight pieces, so lengths and
 * positions are measured on those pieces.
 */
#include "engine/paths/path.h"

#include <algorithm>
#include <cmath>

namespace wy {
namespace {

// More samples follow the curve more closely but lengthen the table that each rebuild fills.
constexpr int samples_per_corner = 16;

PathPoint mix(const PathPoint& a, const PathPoint& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.speed + (b.speed - a.speed) * t};
}

// A quadratic curve from a to c with control point b.
PathPoint quad(const PathPoint& a, const PathPoint& b, const PathPoint& c, double t) {
    // Starts at a and ends at c, merely pulled towards b. For (0, 0), (10, 0), (10, 10), t = 0.5
    // gives (7.5, 2.5).
    return mix(mix(a, b, t), mix(b, c, t), t);
}

}  // namespace

void Path::add_point(double x, double y, double speed) {
    points_.push_back({x, y, speed});
    dirty_ = true;
}
// The smooth and closed settings survive a clear.
void Path::clear() {
    points_.clear();
    dirty_ = true;
}
void Path::set_smooth(bool smooth) {
    smooth_ = smooth;
    dirty_ = true;
}
void Path::set_closed(bool closed) {
    closed_ = closed;
    dirty_ = true;
}

void Path::rebuild() const {
    samples_.clear();
    const std::size_t n = points_.size();
    if (n > 0) {
        // A curve needs three points, so shorter paths stay straight even when smooth. Two closed
        // points run there and back.
        if (!smooth_ || n < 3) {
            samples_ = points_;
            if (closed_ && n > 1) samples_.push_back(points_.front());
        } else if (!closed_) {
            // Straight into the first midpoint, a curve round every inner point, straight out.
            samples_.push_back(points_.front());
            for (std::size_t i = 1; i + 1 < n; ++i) {
                // The first curve starts at the path's first point and the last ends at its last
                // point. Curves in between meet at side midpoints, both heading along that side,
                // so there is no kink.
                PathPoint a = i == 1 ? points_[0] : mix(points_[i - 1], points_[i], 0.5);
                PathPoint c = i + 2 == n ? points_[n - 1] : mix(points_[i], points_[i + 1], 0.5);
                // Starts at 1 because sample 0 would repeat the end of the previous curve. Three
                // open points give 1 + 16 = 17 samples.
                for (int s = 1; s <= samples_per_corner; ++s) {
                    samples_.push_back(quad(a, points_[i], c, double(s) / samples_per_corner));
                }
            }
        } else {
            // Closed: every point is a corner between the midpoints of its two sides.
            for (std::size_t i = 0; i < n; ++i) {
                // Adding n before subtracting keeps the unsigned index from wrapping at i = 0.
                const PathPoint& prev = points_[(i + n - 1) % n];
                const PathPoint& next = points_[(i + 1) % n];
                PathPoint a = mix(prev, points_[i], 0.5), c = mix(points_[i], next, 0.5);
                // Only the first corner adds its own start, so position 0 is the midpoint between
                // the last and first points, not the first point.
                for (int s = i == 0 ? 0 : 1; s <= samples_per_corner; ++s) {
                    samples_.push_back(quad(a, points_[i], c, double(s) / samples_per_corner));
                }
            }
            samples_.push_back(samples_.front());
        }
    }
    distance_.assign(samples_.size(), 0.0);
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        distance_[i] = distance_[i - 1] + std::hypot(samples_[i].x - samples_[i - 1].x,
                                                     samples_[i].y - samples_[i - 1].y);
    }
    dirty_ = false;
}

double Path::length() const {
    if (dirty_) rebuild();
    return distance_.empty() ? 0.0 : distance_.back();
}

PathPoint Path::at(double t) const {
    if (dirty_) rebuild();
    if (samples_.empty()) return {};
    // No length means nothing to divide the position over, so the path stays at its start.
    if (samples_.size() == 1 || distance_.back() <= 0) return samples_.front();
    double d = std::clamp(t, 0.0, 1.0) * distance_.back();
    // Finds the first sample beyond d. Since distance_[0] is 0 and d is never below it, i is at
    // least 1. For distances 0, 10, 40 and t = 0.5, d is 20, i is 2 and the mix is a third of the
    // way along the second piece.
    auto it = std::upper_bound(distance_.begin(), distance_.end(), d);
    if (it == distance_.end()) return samples_.back();
    std::size_t i = static_cast<std::size_t>(it - distance_.begin());
    double seg = distance_[i] - distance_[i - 1];
    return mix(samples_[i - 1], samples_[i], seg > 0 ? (d - distance_[i - 1]) / seg : 0.0);
}

}  // namespace wy
