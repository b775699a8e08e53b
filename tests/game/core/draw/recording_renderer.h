/*
 * Replaces the drawing calls of NullRenderer with ones that append a record to public lists, in
 * call order, for a test to read afterwards. The current shader and the uniforms are kept as
 * state, and each sprite draw or submit copies what it needs of them, so later changes leave
 * earlier records alone. A uniform is filed under the shader set at that moment, so shader_set has
 * to come first.
 */
#pragma once
// A renderer without pixels that records the draws, shader inputs and vertex buffers of the
// drawing primitives, for tests of what they send.
#include <map>
#include <string>
#include <vector>

#include "engine/render/null_renderer.h"

namespace wy::game::test {

class RecordingRenderer : public NullRenderer {
public:
    struct Submit {
        VertexBufferId buffer;
        SpriteId texture;
        int frame;
        ShaderId shader;
        std::map<std::string, std::vector<float>> uniforms;  // of that shader at the draw
    };
    struct SpriteDraw {
        SpriteId sprite;
        int frame;
        double x, y, angle;
        Colour colour;
        double alpha;
        ShaderId shader;
    };
    struct TextDraw {
        double x, y;
        std::string text;
        Colour colour;
        double scale, angle;
    };

    std::map<VertexBufferId, std::vector<Vertex>> buffers;  // the live ones
    std::vector<Submit> submits;
    std::vector<SpriteDraw> sprite_draws;
    std::vector<TextDraw> text_draws;
    // -1 stands for no shader.
    ShaderId shader = -1;

    VertexBufferId vertex_buffer_create(const std::vector<Vertex>& strip) override {
        // The base class hands out the id, and the copy of the strip is kept under that same id
        // until the delete.
        VertexBufferId id = NullRenderer::vertex_buffer_create(strip);
        buffers[id] = strip;
        return id;
    }
    void vertex_buffer_delete(VertexBufferId vb) override {
        NullRenderer::vertex_buffer_delete(vb);
        buffers.erase(vb);
    }
    void vertex_buffer_submit(VertexBufferId vb, SpriteId texture, int frame) override {
        // The uniforms are copied by value. A shader that has none yet gets an empty map here, so
        // the lookup cannot fail.
        submits.push_back({vb, texture, frame, shader, uniforms_[shader]});
    }
    void shader_set(ShaderId s) override { shader = s; }
    void shader_set_uniform(const std::string& name, const std::vector<float>& values) override {
        // Values stay with their shader across switches until they are overwritten.
        uniforms_[shader][name] = values;
    }
    // The two scales are dropped, so a test cannot check them through sprite_draws.
    void draw_sprite_ext(SpriteId s, int frame, double x, double y, double, double, double angle,
                         Colour colour, double alpha) override {
        sprite_draws.push_back({s, frame, x, y, angle, colour, alpha, shader});
    }
    void draw_text(double x, double y, const std::string& text, HAlign, VAlign, Colour colour,
                   double, double xscale, double, double angle) override {
        // Only the horizontal scale is kept; alignment, alpha and the vertical scale are not
        // recorded.
        text_draws.push_back({x, y, text, colour, xscale, angle});
    }

private:
    std::map<ShaderId, std::map<std::string, std::vector<float>>> uniforms_;
};

}  // namespace wy::game::test
