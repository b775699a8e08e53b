#pragma once
// Fitting a machine's animation to a box (its contour picture): the scale is the mean of the
// box's width and height over the pose's. A pose that measures nothing (the null renderer, or
// art that leaves no pixel) falls back to the fixed dimension table, and a machine that has no
// usable row there is drawn at scale 1, so a zero measure never divides.
#include <string_view>

#include "game/content/anim_dims.h"

namespace wy::game {

struct MachineFit {
    enum class Source { measured, table, unscaled };
    double scale = 1;
    AnimDim dim;  // the measures the scale came from; all zeros when unscaled
    Source source = Source::unscaled;
};

// `measured` is the pose's measure (get_anim_dim); `animation` the machine's animation name,
// the key of the fixed table. A box without size, or a pose without size in both the measure
// and the table, gives scale 1.
MachineFit fit_machine_to_box(const AnimDim& measured, std::string_view animation, double box_w,
                              double box_h);

// Measures frame 0 of `pose` of the skeletal sprite first.
MachineFit fit_machine_to_box(PoseMeasurer& measurer, SpriteId sprite, const std::string& pose,
                              int alpha_ref, std::string_view animation, double box_w,
                              double box_h);

}  // namespace wy::game
