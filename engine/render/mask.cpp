/*
 * Builds pixel masks from alpha values and tests them against points and circles in the room.
 * Tests carry the room position back into sprite pixels through the placement, shifted by the
 * sprite's origin, and look up solid pixels there. The bounding box travels the other way, from
 * pixels to room, and also limits which pixels the circle test visits.
 */
#include "engine/render/mask.h"

#include <algorithm>
#include <cmath>

namespace wy {

PixelBox alpha_bbox(const std::vector<std::uint8_t>& alpha, int width, int height, int above) {
    // Starts inside out, so the first pixel found sets all four sides and a frame with none stays
    // empty.
    PixelBox box{width, height, -1, -1};
    if (width <= 0 || height <= 0 || alpha.size() < static_cast<std::size_t>(width) * height)
        return {};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = alpha.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            if (row[x] <= above) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    // Each empty result is returned as the default box, so empty boxes compare equal.
    return box.empty() ? PixelBox{} : box;
}

PixelBox sprite_alpha_bbox(const Renderer& renderer, SpriteId s, int frame, int above) {
    return alpha_bbox(renderer.sprite_get_alpha(s, frame), renderer.sprite_get_width(s),
                      renderer.sprite_get_height(s), above);
}

SpriteMask SpriteMask::from_sprite(const Renderer& renderer, SpriteId s, int frame, int tolerance,
                                   MaskBox box) {
    if (!renderer.sprite_exists(s)) return {};
    return SpriteMask(renderer.sprite_get_alpha(s, frame), renderer.sprite_get_width(s),
                      renderer.sprite_get_height(s), renderer.sprite_get_xoffset(s),
                      renderer.sprite_get_yoffset(s), tolerance, box);
}

SpriteMask::SpriteMask(std::vector<std::uint8_t> alpha, int width, int height, int xorig, int yorig,
                       int tolerance, MaskBox box)
    : xorig_(xorig), yorig_(yorig) {
    // Too little alpha data leaves the size at 0 and the box empty, so solid() answers false
    // everywhere.
    if (width <= 0 || height <= 0 || alpha.size() < static_cast<std::size_t>(width) * height)
        return;
    width_ = width;
    height_ = height;
    solid_.resize(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < solid_.size(); ++i) solid_[i] = alpha[i] > tolerance;
    // The choice affects only the box; contains() and meets_circle() still go by solid pixels.
    box_ = box == MaskBox::whole_frame ? PixelBox{0, 0, width - 1, height - 1}
                                       : alpha_bbox(alpha, width, height, tolerance);
}

bool SpriteMask::solid(int px, int py) const {
    // Callers may pass pixels outside the frame; these count as not solid.
    if (px < 0 || py < 0 || px >= width_ || py >= height_) return false;
    return solid_[static_cast<std::size_t>(py) * width_ + px];
}

Rect SpriteMask::room_box(const Placement& at) const {
    // An empty box becomes a rectangle without area at the placement's position.
    if (box_.empty()) return {at.x, at.y, at.x, at.y};
    double l = box_.left - xorig_, t = box_.top - yorig_;
    // Pixel bounds are inclusive, so the far edge lies one further. With left 2, right 5 and
    // origin 4, the box runs from -2 to 2, four pixels wide.
    double r = box_.right + 1 - xorig_, b = box_.bottom + 1 - yorig_;
    Point corners[] = {at.to_room(l, t), at.to_room(r, t), at.to_room(r, b), at.to_room(l, b)};
    Rect out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    // Turning or a negative scale can make any corner the outermost, so all four are compared.
    for (const Point& p : corners) {
        out.left = std::min(out.left, p.x);
        out.top = std::min(out.top, p.y);
        out.right = std::max(out.right, p.x);
        out.bottom = std::max(out.bottom, p.y);
    }
    return out;
}

bool SpriteMask::contains(const Placement& at, double x, double y) const {
    // A placement that cannot be inverted, such as one scaled to nothing, has no way back to
    // pixels.
    if (!at.invertible()) return false;
    Point local = at.to_local(x, y);
    // Floor, not a plain cast: -0.3 must become pixel -1, outside the frame, where a cast would
    // give 0.
    return solid(static_cast<int>(std::floor(local.x + xorig_)),
                 static_cast<int>(std::floor(local.y + yorig_)));
}

bool SpriteMask::meets_circle(const Placement& at, double cx, double cy, double r) const {
    if (!at.invertible() || box_.empty() || r < 0) return false;
    // In the sprite's pixels the circle becomes an upright ellipse of these half sizes.
    double reach_x = r / std::abs(at.xscale) + 1, reach_y = r / std::abs(at.yscale) + 1;
    Point c = at.to_local(cx, cy);
    double px = c.x + xorig_, py = c.y + yorig_;
    // Only pixels inside both the box and the circle's reach are visited. The reach has one pixel
    // to spare: radius 8 at scale 2 gives 8 / 2 + 1 = 5.
    int x0 = std::max(box_.left, static_cast<int>(std::floor(px - reach_x)));
    int x1 = std::min(box_.right, static_cast<int>(std::floor(px + reach_x)));
    int y0 = std::max(box_.top, static_cast<int>(std::floor(py - reach_y)));
    int y1 = std::min(box_.bottom, static_cast<int>(std::floor(py + reach_y)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (!solid(x, y)) continue;
            // The pixel's point nearest the centre, measured back in the room.
            double nx = std::clamp(px, double(x), double(x + 1)) - xorig_;
            // Pixel y covers y to y + 1, so a centre at 6.5 meets row 3 at its edge, 4. A centre
            // within the pixel is its own nearest point.
            double ny = std::clamp(py, double(y), double(y + 1)) - yorig_;
            Point p = at.to_room(nx, ny);
            // Touching exactly at distance r counts as meeting.
            if (std::hypot(p.x - cx, p.y - cy) <= r) return true;
        }
    }
    return false;
}

}  // namespace wy
