#pragma once
// A path built at run time from points, each with a speed factor (100 is normal speed).
// Straight paths join the points with lines; smooth ones round each inner corner with a
// curve through the midpoints of its two sides. Positions run from 0 (start) to 1 (end),
// measured along the length.
#include <vector>

namespace wy {

struct PathPoint {
    double x = 0, y = 0, speed = 100;
};

class Path {
public:
    void add_point(double x, double y, double speed = 100);
    void clear();
    void set_smooth(bool smooth);
    void set_closed(bool closed);
    bool smooth() const { return smooth_; }
    bool closed() const { return closed_; }
    const std::vector<PathPoint>& points() const { return points_; }

    double length() const;
    // The point at position t in [0, 1] (clamped), with its interpolated speed factor.
    PathPoint at(double t) const;

private:
    void rebuild() const;

    std::vector<PathPoint> points_;
    bool smooth_ = false;
    bool closed_ = false;
    mutable bool dirty_ = true;
    mutable std::vector<PathPoint> samples_;  // the polyline actually followed
    mutable std::vector<double> distance_;    // distance from the start to each sample
};

}  // namespace wy
