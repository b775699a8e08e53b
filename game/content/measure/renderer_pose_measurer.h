#pragma once
// The pose measurer of the running game: draws the pose with the skeleton runtime into a
// surface of the renderer and reads the surface back. Its alpha test is the renderer's, which
// leaves out pixels whose opacity is at or below alpha_ref / 255.
#include "engine/render/renderer.h"
#include "game/content/anim_dims.h"

namespace wy::game {

class RendererPoseMeasurer final : public PoseMeasurer {
public:
    explicit RendererPoseMeasurer(Renderer& renderer) : renderer_(renderer) {}

    // Nothing for a sprite that is not a skeleton or a surface that cannot be made. An unknown
    // animation name measures the pose the skeleton starts on.
    std::optional<PixelBox> measure_pose(SpriteId sprite, const std::string& animation,
                                         int surface_size, int origin_x, int origin_y,
                                         int alpha_ref) override;

private:
    Renderer& renderer_;
};

}  // namespace wy::game
