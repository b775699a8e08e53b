#pragma once
// Measures of a machine's animation pose, measured on the spot or from the fixed table, so a
// screen can put the animation where the machine's pictures are.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "game/content/content_tables.h"

namespace wy::game {

// Inclusive pixel columns and rows of a box on a surface.
struct PixelBox {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Renders poses to measure them. The real one draws through the renderer and the skeleton
// runtime; tests give their own.
class PoseMeasurer {
public:
    virtual ~PoseMeasurer() = default;

    // Draws frame 0 of `animation` of the skeletal `sprite`, not animating, at scale 1 and
    // unrotated, with its origin at (origin_x, origin_y), with normal blending onto a cleared,
    // fully transparent surface of surface_size x surface_size pixels. When alpha_ref is above
    // 0, pixels whose opacity is below alpha_ref / 255 are not drawn. Answers the box of the
    // pixels left not fully transparent, or nothing when there is none.
    virtual std::optional<PixelBox> measure_pose(SpriteId sprite, const std::string& animation,
                                                 int surface_size, int origin_x, int origin_y,
                                                 int alpha_ref) = 0;
};

// Measures frame 0 of the named animation with its origin at the centre of a 1024 x 1024
// surface; alpha_ref 0 measures without an alpha test. Whatever lies farther than 512 pixels
// from the origin is not measured. A pose that leaves no pixel answers all zeros. Every call
// renders, so callers measure once when they set a machine up.
AnimDim get_anim_dim(PoseMeasurer& measurer, SpriteId sprite, const std::string& animation,
                     int alpha_ref = 0);

// The fixed row of an animation name: measures of its "__setup" pose at alpha reference 100
// and the contour scale. A name without a row answers all zeros with scale 1.
AnimDimRow get_anim_dim_st(std::string_view animation);

// The older fixed table by transport name: [width, height, xoffset, yoffset] of the machine's
// fixed row, for the machines it lists; every other name answers the fallback machine's.
// All four are doubled for the HD picture set. Logs "tran_name=<name>:<width>".
using ContentLog = std::function<void(const std::string& line)>;
std::array<int, 4> getAnimDim(std::string_view transport, bool hd, const ContentLog& log);

// The fixed-table row for a measured pose: the contour picture's full pixel width divided by
// the measured width, to two decimals (1 when the width is 0).
AnimDimRow anim_dim_row(const AnimDim& measured, int contour_width);

}  // namespace wy::game
