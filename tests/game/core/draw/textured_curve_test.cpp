// The frozen strips of the curves and rings, and what their draws hand the renderer.
#include "game/core/draw/textured_curve.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/core/draw/draw_shaders.h"
#include "game/core/draw/ring_part.h"
#include "game/core/draw/strip.h"
#include "tests/game/core/draw/recording_renderer.h"

namespace wy::game::test {
namespace {

// Lacks the TexturedCurveOwner base, which makes it the caller that the curve functions must leave
// alone.
class obj_test_plain : public Instance {
    WY_OBJECT(obj_test_plain, Instance)
};

class obj_test_hose : public Instance, public TexturedCurveOwner {
    WY_OBJECT(obj_test_hose, Instance)
};

TEST(StripTest, VerticesOfEveryLayout) {
    // The edges are left, top, right, bottom: u runs from 0.25 to 0.5 and v from 0.1 to 0.6. All
    // four differ from 0 and 1, so a layout that uses the frame can be told from one that ignores
    // it.
    const Rect frame{0.25, 0.1, 0.5, 0.6};
    struct Case {
        StripLayout layout;
        double first_t;
        bool u_along;  // else u is the side and v runs along
    };
    for (Case c :
         {Case{StripLayout::curve_along, 1.0 / 2048, true},
          Case{StripLayout::curve_across, 1.0 / 2048, false}, Case{StripLayout::ring, 0, true}}) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        // 40 is the number of vertex pairs, hence 80 vertices. x carries t, the pair's index
        // divided by 39, and y the side, 0 or 1. Vertex 2 opens pair 1, so its t is 1/39, and
        // vertex 79 closes pair 39 with t 1.
        std::vector<Vertex> v = build_strip(40, frame, c.layout).vertices();
        ASSERT_EQ(v.size(), 80u);
        // Both vertices of the first pair share one t: 1/2048 instead of 0 for the two curve
        // layouts, exactly 0 for a ring.
        EXPECT_FLOAT_EQ(v[0].x, c.first_t);
        EXPECT_FLOAT_EQ(v[1].x, c.first_t);
        EXPECT_FLOAT_EQ(v[2].x, 1.0f / 39);
        EXPECT_FLOAT_EQ(v[79].x, 1);
        for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].y, i % 2) << i;
        if (c.u_along) {
            EXPECT_FLOAT_EQ(v[0].u, 0.25f);  // the first pair starts the texture, whatever its t
            EXPECT_FLOAT_EQ(v[78].u, 0.5f);
            // Vertex 40 opens pair 20, so u is 20/39 of the way across the frame, about 0.378.
            EXPECT_FLOAT_EQ(v[40].u, 0.25f + 0.25f * 20 / 39);
            EXPECT_FLOAT_EQ(v[0].v, 0.6f);  // side 0: the frame's bottom
            EXPECT_FLOAT_EQ(v[1].v, 0.1f);  // side 1: its top
        } else {
            // This layout ignores the frame's edges: u is the plain side and v runs the full 0 to
            // 1.
            EXPECT_FLOAT_EQ(v[0].u, 0);
            EXPECT_FLOAT_EQ(v[1].u, 1);
            EXPECT_FLOAT_EQ(v[0].v, 0);
            EXPECT_FLOAT_EQ(v[40].v, 20.0f / 39);
            EXPECT_FLOAT_EQ(v[79].v, 1);
        }
    }
    // A count of 1 still gives two pairs. A single pair would have no length, and dividing its
    // index by the count less one would divide by zero.
    EXPECT_EQ(build_strip(1, frame, StripLayout::ring).vertices().size(), 4u);
}

// Holds one four-frame sprite and one curve owner for the tests. The renderer is declared before
// the runtime that points to it, so it outlives the runtime.
class CurveTest : public ::testing::Test {
protected:
    CurveTest() : runtime({}, Platform{.renderer = &renderer}) {
        // The four frames share the texture's width, a quarter each: frame 0 ends at u 0.25 and
        // frame 2 covers 0.5 to 0.75.
        strip = renderer.add_sprite({.width = 64, .height = 16, .frames = 4});
        hose = runtime.instance_create<obj_test_hose>(0, 0);
    }
    // Runs fn with the hose as the calling instance, as its own events would.
    template <class Fn>
    void as_hose(Fn&& fn) {
        runtime.with(hose->id, [&](Instance&) { fn(); });
    }

    RecordingRenderer renderer;
    Runtime runtime;
    SpriteId strip = -1;
    obj_test_hose* hose = nullptr;
};

TEST_F(CurveTest, AFourPointCurveSetsItsPointsAndSubmitsItsFrozenStrip) {
    as_hose([&] { textured_curve_init4p(40, strip); });
    ASSERT_EQ(renderer.buffers.size(), 1u);
    EXPECT_EQ(renderer.buffers.at(hose->tc4p_v_buf).size(), 80u);
    EXPECT_FLOAT_EQ(renderer.buffers.at(hose->tc4p_v_buf).back().u, 0.25f);  // frame 0's right

    // Alpha is not an argument of the draw; it is read from the calling instance and has to turn
    // up as f_alpha.
    hose->image_alpha = 0.5;
    as_hose([] { draw_textured_curve4p(1, 2, 3, 4, 5, 6, 7, 8, 20, 0.35); });
    ASSERT_EQ(renderer.submits.size(), 1u);
    const auto& s = renderer.submits[0];
    EXPECT_EQ(s.buffer, hose->tc4p_v_buf);
    EXPECT_EQ(s.texture, strip);
    EXPECT_EQ(s.frame, 0);
    EXPECT_EQ(s.shader, renderer.shader_find(shd_textured_curve4p));
    using V = std::vector<float>;
    EXPECT_EQ(s.uniforms.at("v_p1"), (V{1, 2}));
    EXPECT_EQ(s.uniforms.at("v_p4"), (V{7, 8}));
    EXPECT_EQ(s.uniforms.at("f_width"), V{20});
    EXPECT_EQ(s.uniforms.at("f_alpha"), V{0.5f});
    EXPECT_EQ(s.uniforms.at("f_shift"), V{0.35f});
    EXPECT_EQ(renderer.shader, -1);  // switched off again

    as_hose([] { textured_curve_delete4p(); });
    EXPECT_TRUE(renderer.buffers.empty());
}

TEST_F(CurveTest, TheFuelHoseVariantKeepsItsCountAndIsFreedByTheSameDelete) {
    // The buffer id goes where the plain four-point curve keeps its own, which is why
    // textured_curve_delete4p can free it.
    as_hose([&] { textured_curve_init4pw(40, strip); });
    EXPECT_EQ(hose->tc4p_segCount, 40);
    as_hose([] { draw_textured_curve4pw(0, 0, 1, 1, 2, 2, 3, 3, 20, 0); });
    ASSERT_EQ(renderer.submits.size(), 1u);
    EXPECT_EQ(renderer.submits[0].shader, renderer.shader_find(shd_textured_curve4pw));
    as_hose([] { textured_curve_delete4p(); });
    EXPECT_TRUE(renderer.buffers.empty());
}

TEST_F(CurveTest, AThreePointCurveHasNoAlphaOrShift) {
    as_hose([&] { textured_curve_init3p(10, strip); });
    as_hose([] { draw_textured_curve3p(1, 2, 3, 4, 5, 6, 12); });
    ASSERT_EQ(renderer.submits.size(), 1u);
    const auto& s = renderer.submits[0];
    EXPECT_EQ(s.shader, renderer.shader_find(shd_textured_curve3p));
    EXPECT_EQ(s.uniforms.at("v_p3"), (std::vector<float>{5, 6}));
    EXPECT_EQ(s.uniforms.at("f_width"), std::vector<float>{12});
    // The uniforms are recorded per shader, so values set for a four-point shader could not show
    // up here.
    EXPECT_FALSE(s.uniforms.count("f_alpha") || s.uniforms.count("f_shift"));
    as_hose([] { textured_curve_delete3p(); });
    EXPECT_TRUE(renderer.buffers.empty());
}

TEST_F(CurveTest, ACallerWithoutCurveStateChangesNothing) {
    Instance* plain = runtime.instance_create<obj_test_plain>(0, 0);
    runtime.with(plain->id, [&](Instance&) {
        textured_curve_init4p(40, strip);
        draw_textured_curve4p(0, 0, 1, 1, 2, 2, 3, 3, 20, 0);
    });
    // Outside runtime.with there is no calling instance, and the init must return without creating
    // a buffer that nobody could free.
    textured_curve_init3p(40, strip);  // no caller at all
    EXPECT_TRUE(renderer.buffers.empty());
    EXPECT_TRUE(renderer.submits.empty());
}

TEST_F(CurveTest, ARingPartIsBuiltOverItsFrameAndFreed) {
    // Frame 2 of four with 256 pairs gives 512 vertices, with u from 0.5 to 0.75.
    RingPart ring = create_ring_part(strip, 2, 256);
    const std::vector<Vertex>& v = renderer.buffers.at(ring.v_buffer);
    ASSERT_EQ(v.size(), 512u);
    EXPECT_FLOAT_EQ(v[0].x, 0);  // no nudge of the first pair
    EXPECT_FLOAT_EQ(v[0].u, 0.5f);
    EXPECT_FLOAT_EQ(v[511].u, 0.75f);

    // After the ring come the centre, the inner and outer radius, the start angle and the end
    // position, each passed on unchanged as a uniform.
    draw_ring_part(ring, 100, 50, 32, 51, -1.57, 0.25);
    ASSERT_EQ(renderer.submits.size(), 1u);
    const auto& s = renderer.submits[0];
    EXPECT_EQ(s.texture, strip);
    EXPECT_EQ(s.frame, 2);
    EXPECT_EQ(s.shader, renderer.shader_find(shd_pcircle_o));
    EXPECT_EQ(s.uniforms.at("v_center"), (std::vector<float>{100, 50}));
    EXPECT_EQ(s.uniforms.at("f_inner_rad"), std::vector<float>{32});
    EXPECT_EQ(s.uniforms.at("f_outer_rad"), std::vector<float>{51});
    EXPECT_EQ(s.uniforms.at("f_sta_ang"), std::vector<float>{-1.57f});
    EXPECT_EQ(s.uniforms.at("f_end_pos"), std::vector<float>{0.25f});

    destroy_ring_part(ring);
    EXPECT_TRUE(renderer.buffers.empty());
    // The delete also resets the id in the caller's RingPart, so the struct no longer names a
    // freed buffer.
    EXPECT_EQ(ring.v_buffer, -1);
}

}  // namespace
}  // namespace wy::game::test
