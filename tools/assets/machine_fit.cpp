/*
 * Measures a machine's setup pose on a probe canvas at scale 1, derives a scale from it and the
 * contour picture by the rule of the chosen game, then draws the pose again at that scale.
 */
#include "tools/assets/machine_fit.h"

#include "tools/assets/content_rows.h"
#include "tools/assets/machine_art.h"

namespace wy::assets {

double fitted_scale(const SkeletonPose& pose, const Canvas& contour, MachineFit fit) {
    // The pose measured as get_anim_dim does: on a 1024 x 1024 target around (512, 512).
    Canvas probe(1024, 1024);
    pose.draw(probe, "__setup", 0, 512, 512, 1);
    int l, t, r, b;
    if (fit == MachineFit::fueling) {
        // An empty or flat pose has no size to fit, so it keeps scale 1.
        if (!probe.opaque_box(1, l, t, r, b) || r <= l || b <= t) return 1;
        return fuel_draw_scale(contour.width(), contour.height(), r - l, b - t);
    }
    PixelBox box;
    if (!contour.opaque_box(1, box.left, box.top, box.right, box.bottom)) return 1;
    // The pose's box has its own alpha threshold here, and just its height enters the scale.
    if (!probe.opaque_box(repair_alpha_ref + 1, l, t, r, b)) return 1;
    return repair_draw_scale(box, {.height = b - t});
}

Canvas fitted_machine(const SkeletonPose& pose, const Canvas& contour, MachineFit fit, int width,
                      int height) {
    Canvas c(width, height);
    pose.draw(c, "__setup", 0, width / 2.0, height / 2.0, fitted_scale(pose, contour, fit));
    return c;
}

}  // namespace wy::assets
