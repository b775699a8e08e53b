#include "game/languages/screen/flag_grid.h"

namespace wy::game {
namespace {

// Steps that keep the corner free for the home button.
constexpr double centre_x = 512, centre_y = 288;
constexpr double column_step = 175, row_step = 120;

}  // namespace

GridCell flag_grid_cell(int n) {
    const int column = n % flag_grid_columns;
    const int row = (n / flag_grid_columns) % flag_grid_rows;
    return {centre_x + (column - (flag_grid_columns - 1) / 2.0) * column_step,
            centre_y + (row - (flag_grid_rows - 1) / 2.0) * row_step};
}

}  // namespace wy::game
