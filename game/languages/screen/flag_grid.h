#pragma once
// Where the language screen's flags stand: a grid of 5 columns and 4 rows around the room's
// centre, filled row by row from the top left.
namespace wy::game {

struct GridCell {
    double x = 0, y = 0;
};

inline constexpr int flag_grid_columns = 5, flag_grid_rows = 4;

// The cell of the n-th flag (from 0); up to 20 fit.
GridCell flag_grid_cell(int n);

}  // namespace wy::game
