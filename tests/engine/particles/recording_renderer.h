#pragma once
// A renderer that keeps every sprite drawn, with the blend mode it was drawn in.
#include <vector>

#include "engine/render/null_renderer.h"

namespace wy::test {

class RecordingRenderer : public NullRenderer {
public:
    struct Draw {
        SpriteId sprite;
        int frame;
        double x, y, xscale, angle, alpha;
        BlendMode blend;
    };
    std::vector<Draw> draws;
    BlendMode blend = BlendMode::normal;

    void draw_sprite_ext(SpriteId s, int frame, double x, double y, double xscale, double,
                         double angle, Colour, double alpha) override {
        draws.push_back({s, frame, x, y, xscale, angle, alpha, blend});
    }
    void set_blend_mode(BlendMode mode) override { blend = mode; }
};

}  // namespace wy::test
