/*
 * Shifts the building room's view up or down by an amount looked up per house and stage. The
 * room's creation step fits the view to the screen first and then, above a ratio limit, adds the
 * shift to the fitted position.
 */
#include "game/workshop/g4_building/view_shift.h"

#include <initializer_list>

#include "engine/runtime/runtime.h"
#include "game/core/screen/fit_to_screen.h"
#include "game/core/state/global_state.h"
#include "game/core/util/instances_named.h"

namespace wy::game {
namespace {

struct Shift {
    double amount;
    std::initializer_list<int> stages;
};

// The first row that lists the stage wins; a stage in no row gets 0, so the view stays where it
// was fitted.
double shift_of(std::initializer_list<Shift> table, int stage) {
    for (const Shift& s : table) {
        for (int st : s.stages) {
            if (st == stage) return s.amount;
        }
    }
    return 0;
}

}  // namespace

double building_view_shift(int house, int stage) {
    switch (house) {
        case 0:
            return shift_of({{40, {0, 4, 5, 6, 7, 8, 9, 15}},
                             {20, {1, 10, 11, 12, 14}},
                             {30, {13, 16}},
                             {75, {2}},
                             {50, {3}},
                             {85, {17}}},
                            stage);
        case 1:
            return shift_of({{-20, {1}}, {-60, {9, 11}}, {20, {10}}, {40, {12}}}, stage);
        case 2:
            return shift_of({{20, {0, 3, 6}},
                             {70, {1}},
                             {55, {2}},
                             {10, {4}},
                             {-15, {7}},
                             {-10, {8}},
                             {80, {12, 13}}},
                            stage);
        default:
            return 0;
    }
}

// For house 0, stage 2 and a ratio of 1.5 the move is 75 * 0.5 = 37.5. It is added to the current
// position, so a second call would shift again. The home buttons move by the same amount and so
// keep their place on the display.
void rm4_viewpos(int house, int stage) {
    const double dy = building_view_shift(house, stage) * (global.surface_ratio - 1);
    rt().view().y += dy;
    for (Instance* home : instances_named("obj_btnHome")) home->y += dy;
}

void rm_g4_building_creation() {
    fitToScreen();
    if (global.surface_ratio > global.surface_ratio_max)
        rm4_viewpos(global.cur_house, global.cur_stage);
}

}  // namespace wy::game
