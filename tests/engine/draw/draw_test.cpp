// The game's draw functions: the draw state they keep and what reaches the renderer.
#include <gtest/gtest.h>

#include "engine/draw/draw.h"
#include "engine/draw/gpu.h"
#include "engine/draw/shader.h"
#include "engine/render/null_renderer.h"
#include "engine/runtime/runtime.h"

namespace wy {
namespace {

// Stands in for the real renderer and keeps the arguments of the calls these tests care about;
// everything else falls through to NullRenderer. Tests create it before the Runtime, which is
// given its address.
class RecordingRenderer : public NullRenderer {
public:
    // One draw call as it reached the renderer. Only text fills in the alignments; other draws
    // keep left and top.
    struct Draw {
        std::string what;
        Colour colour;
        double alpha;
        HAlign h = HAlign::left;
        VAlign v = VAlign::top;
    };
    std::vector<Draw> draws;
    // Starts with a reference that no test expects, so a call that never arrives can't pass for a
    // right one.
    std::pair<bool, int> alpha_test{false, -1};
    std::vector<Vertex> strip;

    void draw_sprite_ext(SpriteId, int, double, double, double, double, double, Colour c,
                         double a) override {
        draws.push_back({"sprite", c, a});
    }
    void draw_rectangle(double, double, double, double, Colour c, double a, bool) override {
        draws.push_back({"rectangle", c, a});
    }
    void draw_text(double, double, const std::string&, HAlign h, VAlign v, Colour c, double a,
                   double, double, double) override {
        draws.push_back({"text", c, a, h, v});
    }
    void set_alpha_test(bool on, int ref) override { alpha_test = {on, ref}; }
    VertexBufferId vertex_buffer_create(const std::vector<Vertex>& s) override {
        strip = s;
        // The base class still makes the id, so vertex_freeze gets a valid one back.
        return NullRenderer::vertex_buffer_create(s);
    }
};

TEST(Draw, TheDrawStateServesDrawsThatDontNameTheirColour) {
    RecordingRenderer rec;
    {
        // The scope ends this run before the next Runtime starts, which shows that the colour,
        // alpha and alignment set here don't carry over.
        Runtime rt({}, Platform{&rec});
        EXPECT_EQ(draw_get_colour(), c_white);
        draw_set_colour(c_red);
        draw_set_alpha(0.5);
        draw_set_halign(fa_center);
        draw_set_valign(fa_bottom);
        draw_rectangle(0, 0, 1, 1, false);
        draw_sprite(0, 0, 0, 0);
        // Passes its own colour and alpha, so red and 0.5 from the draw state must not show up in
        // this draw.
        draw_sprite_ext(0, 0, 0, 0, 1, 1, 0, c_blue, 0.25);
        draw_text(0, 0, "hi");
        ASSERT_EQ(rec.draws.size(), 4u);
        EXPECT_EQ(rec.draws[0].colour, c_red);
        EXPECT_EQ(rec.draws[0].alpha, 0.5);
        EXPECT_EQ(rec.draws[1].colour, c_white);  // sprites are untinted at the draw alpha
        EXPECT_EQ(rec.draws[1].alpha, 0.5);
        EXPECT_EQ(rec.draws[2].colour, c_blue);
        EXPECT_EQ(rec.draws[3].h, HAlign::center);
        EXPECT_EQ(rec.draws[3].v, VAlign::bottom);
    }
    Runtime fresh;  // every run starts from the defaults
    EXPECT_EQ(draw_get_colour(), c_white);
    EXPECT_EQ(draw_get_alpha(), 1);
    EXPECT_EQ(draw_get_halign(), fa_left);
}

TEST(Draw, AlphaTestSwitchAndReferenceReachTheRendererTogether) {
    RecordingRenderer rec;
    Runtime rt({}, Platform{&rec});
    gpu_set_alphatestref(80);
    // The switch and the reference are set by separate functions but reach the renderer in one
    // call, so each change sends the other's current value too. Here the reference goes out while
    // the test is still off.
    EXPECT_EQ(rec.alpha_test, (std::pair{false, 80}));
    gpu_set_alphatestenable(true);
    EXPECT_EQ(rec.alpha_test, (std::pair{true, 80}));
    gpu_set_alphatestref(300);
    // 300 is above the range and is held at 255; the switch stays on.
    EXPECT_EQ(rec.alpha_test, (std::pair{true, 255}));
    EXPECT_TRUE(gpu_get_alphatestenable());
}

TEST(Draw, VertexBuilderCompletesEachVertexAfterItsPosition) {
    RecordingRenderer rec;
    Runtime rt({}, Platform{&rec});
    VertexBuilder b;
    b.texcoord(9, 9);  // no vertex yet: nothing to complete
    // position opens a vertex, and the texcoord and colour calls after it fill in that vertex
    // until the next position.
    b.position(1, 2);
    b.texcoord(0.25, 0.5);
    b.position(3, 4);
    b.colour(c_red, 0.5);
    VertexBufferId vb = vertex_freeze(b);
    EXPECT_GE(vb, 0);
    ASSERT_EQ(rec.strip.size(), 2u);
    EXPECT_EQ(rec.strip[0].x, 1);
    EXPECT_EQ(rec.strip[0].u, 0.25f);
    // A vertex keeps defaults for what it isn't given: white for the first one, texture coordinate
    // 0 for the second, which shows that 0.25 doesn't carry over.
    EXPECT_EQ(rec.strip[0].colour, c_white);
    EXPECT_EQ(rec.strip[1].u, 0);
    EXPECT_EQ(rec.strip[1].colour, c_red);
    EXPECT_EQ(rec.strip[1].alpha, 0.5f);
}

}  // namespace
}  // namespace wy
