#pragma once
// A grid of sample points over the machine's picture, each with a state; cells whose point
// lies off the machine hold -1 and do not count.
#include <functional>
#include <vector>

namespace wy::game {

class SampleGrid {
public:
    static constexpr int off_machine = -1;

    SampleGrid() = default;
    // Cells of `step` pixels over the box, columns and rows rounded to the nearest whole
    // number; `on_machine` tells for a room point whether it lies on the machine, and such
    // cells start in `start_state`.
    SampleGrid(double left, double top, double width, double height, double step, int start_state,
               const std::function<bool(double, double)>& on_machine);

    int columns() const { return w_; }
    int rows() const { return h_; }
    int count() const { return count_; }  // cells on the machine
    double left() const { return left_; }
    double right() const { return left_ + step_ * w_; }
    double step() const { return step_; }
    double point_x(int i) const { return left_ + step_ * i; }
    double point_y(int j) const { return top_ + step_ * j; }
    int state(int i, int j) const { return states_[index(i, j)]; }
    void set_state(int i, int j, int s) { states_[index(i, j)] = s; }

    // The share of the cells on the machine that `progress` stands for. A grid with no cell
    // on the machine has nothing to do and counts as done.
    double share(int progress) const;
    // The column front at the tool's x: its distance from the left edge (clamped to
    // 0..max_distance) over the step, rounded, clamped to 0..columns.
    int front(double tool_x, double max_distance) const;

private:
    int index(int i, int j) const { return i * h_ + j; }

    double left_ = 0, top_ = 0, step_ = 1;
    int w_ = 0, h_ = 0, count_ = 0;
    std::vector<int> states_;  // column by column
};

}  // namespace wy::game
