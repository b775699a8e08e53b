/*
 * Lays sample points over a box and keeps a state for those on the machine, so that progress can
 * be measured as a share of them.
 */
#include "game/workshop/g2_wash/sample_grid.h"

#include <algorithm>
#include <cmath>

namespace wy::game {

SampleGrid::SampleGrid(double left, double top, double width, double height, double step,
                       int start_state, const std::function<bool(double, double)>& on_machine)
    : left_(left), top_(top), step_(step > 0 ? step : 1) {
    // Width 250 with step 20 gives 12.5, rounded to 13 columns.
    w_ = std::max(0, static_cast<int>(std::lround(width / step_)));
    h_ = std::max(0, static_cast<int>(std::lround(height / step_)));
    states_.assign(static_cast<std::size_t>(w_) * h_, off_machine);
    for (int i = 0; i < w_; ++i) {
        for (int j = 0; j < h_; ++j) {
            if (!on_machine(point_x(i), point_y(j))) continue;
            set_state(i, j, start_state);
            ++count_;
        }
    }
}

double SampleGrid::share(int progress) const {
    if (count_ <= 0) return 1;
    return static_cast<double>(progress) / count_;
}

// With left 100, step 20 and the tool at 175, the distance 75 is 3.75 steps, so the front is 4 and
// columns 0 to 3 count as passed.
int SampleGrid::front(double tool_x, double max_distance) const {
    double d = std::clamp(tool_x - left_, 0.0, max_distance);
    return std::clamp(static_cast<int>(std::lround(d / step_)), 0, w_);
}

}  // namespace wy::game
