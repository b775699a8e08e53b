/*
 * Supplies the box and origin offsets of an animation pose, either by rendering it through a
 * PoseMeasurer or by looking it up in the content tables. The older lookup by transport name goes
 * through the same fixed rows, and a fresh measurement can be turned into such a row.
 */
#include "game/content/anim_dims.h"

#include <algorithm>
#include <cmath>

#include "game/content/transport_animations.h"

namespace wy::game {
namespace {

constexpr int measure_surface_size = 1024;
constexpr int measure_origin = 512;

}  // namespace

AnimDim get_anim_dim(PoseMeasurer& measurer, SpriteId sprite, const std::string& animation,
                     int alpha_ref) {
    const std::optional<PixelBox> box = measurer.measure_pose(
        sprite, animation, measure_surface_size, measure_origin, measure_origin, alpha_ref);
    if (!box) return {};
    // Offsets run from the box to the origin, sides from the origin to the box: a left edge at 500
    // gives xoffset 12 and left side -12.
    const int ox = measure_origin;
    const int oy = measure_origin;
    return {box->right - box->left, box->bottom - box->top, ox - box->left, oy - box->top,
            box->left - ox,         box->right - ox,        box->top - oy,  box->bottom - oy};
}

AnimDimRow get_anim_dim_st(std::string_view animation) {
    const AnimDimEntry* entry = content_tables().anim_dim(animation);
    return entry ? entry->row : AnimDimRow{};
}

std::array<int, 4> getAnimDim(std::string_view transport, bool hd, const ContentLog& log) {
    const OlderAnimDims& older = content_tables().older_anim_dims;
    // An unlisted name borrows the fallback's measures, but the log still shows the name asked
    // for.
    const bool listed = std::ranges::find(older.transports, transport) != older.transports.end();
    const AnimDim d = get_anim_dim_st(get_tran_animation(listed ? transport : older.fallback)).dim;
    const int scale = hd ? 2 : 1;
    const std::array<int, 4> dims = {d.width * scale, d.height * scale, d.xoffset * scale,
                                     d.yoffset * scale};
    log("tran_name=" + std::string(transport) + ":" + std::to_string(dims[0]));
    return dims;
}

AnimDimRow anim_dim_row(const AnimDim& measured, int contour_width) {
    // Avoids dividing by zero. Otherwise a contour 200 wide over a measured 150 gives 1.33.
    if (measured.width == 0) return {measured, 1};
    const double scale = static_cast<double>(contour_width) / measured.width;
    return {measured, std::round(scale * 100) / 100};
}

}  // namespace wy::game
