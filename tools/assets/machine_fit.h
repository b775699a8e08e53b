#pragma once
// Where the fueling and repair games draw a machine: its "__setup" pose fitted to its contour
// picture and placed on its origin, so the points the tables give (tank, spots) can be drawn
// and checked where the child sees them.
#include "tools/assets/canvas.h"
#include "tools/assets/skeleton_pose.h"

namespace wy::assets {

enum class MachineFit { fueling, repair };

// The scale the game draws the pose at, from the pose measured at scale 1 and the contour
// picture, each as the game measures them.
double fitted_scale(const SkeletonPose& pose, const Canvas& contour, MachineFit fit);

// The pose drawn at its fitted scale with its origin at the picture's centre.
Canvas fitted_machine(const SkeletonPose& pose, const Canvas& contour, MachineFit fit, int width,
                      int height);

}  // namespace wy::assets
