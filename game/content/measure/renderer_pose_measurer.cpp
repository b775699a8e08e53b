/*
 * Draws frame 0 of a skeleton pose into a temporary square surface, reads its pixels back and
 * reduces their alpha channel to the box of what was drawn. The surface lives only for one call:
 * both returns that follow its creation free it first. The renderer is shared with the caller, so
 * the target is reset before the pixels are read.
 */
#include "game/content/measure/renderer_pose_measurer.h"

#include "engine/render/mask.h"
#include "engine/skeleton/skeleton_sprite.h"

namespace wy::game {
namespace {

// The inclusive box of the pixels with any opacity in RGBA rows of `size` x `size`.
std::optional<PixelBox> visible_box(const std::vector<std::uint8_t>& rgba, int size) {
    std::vector<std::uint8_t> alpha(rgba.size() / 4);
    for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = rgba[i * 4 + 3];
    // The qualifier picks the engine's box type; the unqualified name here is the game's own.
    const wy::PixelBox box = alpha_bbox(alpha, size, size, 0);
    // A pose that leaves no pixel answers nothing, which keeps it apart from a one-pixel pose,
    // whose left and right are equal.
    if (box.empty()) return std::nullopt;
    return PixelBox{box.left, box.right, box.top, box.bottom};
}

}  // namespace

std::optional<PixelBox> RendererPoseMeasurer::measure_pose(SpriteId sprite,
                                                           const std::string& animation,
                                                           int surface_size, int origin_x,
                                                           int origin_y, int alpha_ref) {
    const SkeletonSprite* skeleton = skeleton_sprite(renderer_, sprite);
    if (!skeleton) return std::nullopt;
    SkeletonInstance pose(sprite, skeleton->data());
    pose.set_animation(animation);
    const SurfaceId surface = renderer_.surface_create(surface_size, surface_size);
    if (!renderer_.surface_set_target(surface)) {
        renderer_.surface_free(surface);
        return std::nullopt;
    }
    // Clears to full transparency, since leftover opacity in the new surface would widen the box.
    renderer_.draw_clear(c_black, 0);
    renderer_.set_blend_mode(BlendMode::normal);
    if (alpha_ref > 0) renderer_.set_alpha_test(true, alpha_ref);
    pose.draw(renderer_, 0, {.x = double(origin_x), .y = double(origin_y)});
    // Runs whether or not the test was switched on above, so a later draw does not inherit this
    // cut-off.
    renderer_.set_alpha_test(false, 0);
    renderer_.surface_reset_target();
    const std::vector<std::uint8_t> pixels = renderer_.surface_read_pixels(surface);
    renderer_.surface_free(surface);
    return visible_box(pixels, surface_size);
}

}  // namespace wy::game
