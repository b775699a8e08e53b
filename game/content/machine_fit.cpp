/*
 * Scales a machine to a box from its measured size, or from its table row when that size is
 * unusable, and records which one was used.
 */
#include "game/content/machine_fit.h"

#include <cmath>

namespace wy::game {
namespace {

bool has_size(double w, double h) { return std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0; }

}  // namespace

MachineFit fit_machine_to_box(const AnimDim& measured, std::string_view animation, double box_w,
                              double box_h) {
    MachineFit fit;
    // Without a usable box the default fit is returned.
    if (!has_size(box_w, box_h)) return fit;
    if (has_size(measured.width, measured.height)) {
        fit.dim = measured;
        fit.source = MachineFit::Source::measured;
    } else if (AnimDim row = get_anim_dim_st(animation).dim; has_size(row.width, row.height)) {
        fit.dim = row;
        fit.source = MachineFit::Source::table;
    } else {
        return fit;
    }
    // Averaging both ratios lets one side exceed the box: 200 x 100 in a 100 x 100 box gives (0.5
    // + 1) / 2 = 0.75, so 150 wide.
    fit.scale = (box_w / fit.dim.width + box_h / fit.dim.height) / 2;
    return fit;
}

MachineFit fit_machine_to_box(PoseMeasurer& measurer, SpriteId sprite, const std::string& pose,
                              int alpha_ref, std::string_view animation, double box_w,
                              double box_h) {
    return fit_machine_to_box(get_anim_dim(measurer, sprite, pose, alpha_ref), animation, box_w,
                              box_h);
}

}  // namespace wy::game
