// The curve and ring shaders on the real renderer, headless: a hose drawn along four points and
// a countdown ring, checked pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/runtime/runtime.h"
#include "game/core/draw/ring_part.h"
#include "game/core/draw/textured_curve.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"

namespace wy::game::test {
namespace {

class obj_pixel_hose : public Instance, public TexturedCurveOwner {
    WY_OBJECT(obj_pixel_hose, Instance)
};

struct Rgb {
    int r, g, b;
};

class CurvePixelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gl = gl::HeadlessGl::create(gl_error); }
    static void TearDownTestSuite() { gl.reset(); }

    void SetUp() override {
        ASSERT_TRUE(gl) << "no headless OpenGL ES context: " << gl_error;
        std::string error;
        renderer = gl::GlRenderer::create(error);
        ASSERT_TRUE(renderer) << error;
        renderer->set_log([](const std::string& line) { ADD_FAILURE() << line; });
        runtime = std::make_unique<Runtime>(RuntimeOptions{}, Platform{.renderer = renderer.get()});
        target = renderer->surface_create(w, h);
        renderer->surface_set_target(target);
        renderer->draw_clear(c_black, 1);
    }
    void TearDown() override { runtime.reset(); }

    // A picture whose left half is one colour and right half another.
    SpriteId two_tone(Rgb left, Rgb right) {
        gl::Image image{8, 4, std::vector<std::uint8_t>(8 * 4 * 4)};
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) {
                Rgb c = x < 4 ? left : right;
                std::uint8_t* p = image.rgba.data() + (y * 8 + x) * 4;
                p[0] = static_cast<std::uint8_t>(c.r);
                p[1] = static_cast<std::uint8_t>(c.g);
                p[2] = static_cast<std::uint8_t>(c.b);
                p[3] = 255;
            }
        }
        return renderer->sprite_from_image(image, 1, 0, 0);
    }
    Rgb pixel(double x, double y) {
        auto px = renderer->surface_read_pixels(target);
        std::size_t i = (static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)) * 4;
        return {px.at(i), px.at(i + 1), px.at(i + 2)};
    }
    bool lit(double x, double y) {
        Rgb c = pixel(x, y);
        return c.r + c.g + c.b > 150;
    }

    static constexpr int w = 128, h = 100;
    static inline std::unique_ptr<gl::HeadlessGl> gl;
    static inline std::string gl_error;
    std::unique_ptr<gl::GlRenderer> renderer;
    std::unique_ptr<Runtime> runtime;
    SurfaceId target = -1;
};

// The Bezier curve of (10, 50), (40, 10), (80, 90), (110, 50) passes (34.1, 38.8) at t = 1/4,
// (60, 50) at t = 1/2 and (85.9, 61.3) at t = 3/4, (14.6, 44.9) and (105.4, 55.1) at t = 0.05
// and 0.95.
TEST_F(CurvePixelTest, AHoseFollowsItsFourPoints) {
    auto* hose = runtime->instance_create<obj_pixel_hose>(0, 0);
    SpriteId green_blue = two_tone({0, 255, 0}, {0, 0, 255});
    auto draw = [&](double shift) {
        renderer->draw_clear(c_black, 1);
        runtime->with(hose->id, [&](Instance&) {
            draw_textured_curve4p(10, 50, 40, 10, 80, 90, 110, 50, 10, shift);
        });
    };
    runtime->with(hose->id, [&](Instance&) { textured_curve_init4p(40, green_blue); });
    draw(0);

    // Along the curve, the texture runs from its left half to its right half.
    Rgb quarter = pixel(34, 38), three_quarters = pixel(85, 61);
    EXPECT_GT(quarter.g, 200);
    EXPECT_LT(quarter.b, 50);
    EXPECT_GT(three_quarters.b, 200);
    EXPECT_LT(three_quarters.g, 50);
    EXPECT_TRUE(lit(60, 50));
    EXPECT_TRUE(lit(14, 44));   // t = 0.05, next to the first point
    EXPECT_TRUE(lit(105, 55));  // t = 0.95, next to the last
    // A smooth curve, not a line through the control points.
    EXPECT_FALSE(lit(40, 12));
    EXPECT_FALSE(lit(80, 88));
    // 10 units wide: across the curve at its middle (direction (105, 60)), lit at 3, dark at 8.
    double nx = -60 / std::hypot(105.0, 60.0), ny = 105 / std::hypot(105.0, 60.0);
    EXPECT_TRUE(lit(60 + 3 * nx, 50 + 3 * ny));
    EXPECT_TRUE(lit(60 - 3 * nx, 50 - 3 * ny));
    EXPECT_FALSE(lit(60 + 8 * nx, 50 + 8 * ny));
    EXPECT_FALSE(lit(60 - 8 * nx, 50 - 8 * ny));

    // Shifted by half a length, the texture has moved along and wrapped.
    draw(0.5);
    EXPECT_GT(pixel(34, 38).b, 200);
    EXPECT_GT(pixel(85, 61).g, 200);

    // The caller's alpha.
    hose->image_alpha = 0.5;
    draw(0);
    EXPECT_NEAR(pixel(34, 38).g, 128, 3);
}

TEST_F(CurvePixelTest, ARingGrowsClockwiseFromItsStartAngle) {
    SpriteId red = two_tone({255, 0, 0}, {255, 0, 0});
    RingPart ring = create_ring_part(red, 0, 256);
    const double cx = 64, cy = 50, mid = 30, pi = std::numbers::pi;
    auto draw = [&](double end) {
        renderer->draw_clear(c_black, 1);
        draw_ring_part(ring, cx, cy, 20, 40, -pi / 2, end);
    };

    draw(0);
    for (double a = 0; a < 2 * pi; a += pi / 4) {
        EXPECT_FALSE(lit(cx + mid * std::cos(a), cy + mid * std::sin(a))) << a;
    }

    draw(0.5);  // from the top over the right side to the bottom
    EXPECT_TRUE(lit(cx + mid, cy));
    EXPECT_TRUE(lit(cx + mid * 0.7, cy - mid * 0.7));
    EXPECT_FALSE(lit(cx - mid, cy));
    EXPECT_FALSE(lit(cx - mid * 0.7, cy + mid * 0.7));

    draw(1);
    for (double a = 0; a < 2 * pi; a += pi / 4) {
        EXPECT_TRUE(lit(cx + mid * std::cos(a), cy + mid * std::sin(a))) << a;
    }
    EXPECT_FALSE(lit(cx, cy));       // inside the inner radius
    EXPECT_FALSE(lit(cx + 45, cy));  // beyond the outer one
    EXPECT_TRUE(lit(cx + 22, cy));   // just outside the inner one
    destroy_ring_part(ring);
}

}  // namespace
}  // namespace wy::game::test
