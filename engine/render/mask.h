#pragma once
// Collision shapes measured from a sprite frame's alpha channel (Renderer::sprite_get_alpha):
// the bounding box of the pixels above an alpha, and precise masks, solid where the alpha is
// above a tolerance, that answer point and circle tests for a sprite placed in the room.
#include <cstdint>
#include <vector>

#include "engine/render/placement.h"
#include "engine/render/renderer.h"

namespace wy {

// Inclusive pixel bounds; empty when right < left.
struct PixelBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left || bottom < top; }
    bool operator==(const PixelBox&) const = default;
};

// The box around the pixels whose alpha is above `above` (0-255).
PixelBox alpha_bbox(const std::vector<std::uint8_t>& alpha, int width, int height, int above);
PixelBox sprite_alpha_bbox(const Renderer& renderer, SpriteId s, int frame, int above);

// What the mask's bounding box covers: its solid pixels, or the whole frame.
enum class MaskBox { solid_pixels, whole_frame };

class SpriteMask {
public:
    SpriteMask() = default;
    // Solid where the frame's alpha is above `tolerance`; an empty mask for a missing sprite.
    static SpriteMask from_sprite(const Renderer& renderer, SpriteId s, int frame, int tolerance,
                                  MaskBox box = MaskBox::solid_pixels);
    SpriteMask(std::vector<std::uint8_t> alpha, int width, int height, int xorig, int yorig,
               int tolerance, MaskBox box = MaskBox::solid_pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    const PixelBox& box() const { return box_; }
    bool solid(int px, int py) const;

    // The bounding box placed in the room: the extent of its turned and scaled corners.
    Rect room_box(const Placement& at) const;
    // Whether the room point lies on a solid pixel.
    bool contains(const Placement& at, double x, double y) const;
    // Whether any solid pixel comes within r of the centre. Exact for equal scales on both
    // axes; with unequal scales the nearest point is measured in the sprite's own pixels.
    bool meets_circle(const Placement& at, double cx, double cy, double r) const;

private:
    int width_ = 0, height_ = 0, xorig_ = 0, yorig_ = 0;
    std::vector<bool> solid_;
    PixelBox box_;
};

}  // namespace wy
