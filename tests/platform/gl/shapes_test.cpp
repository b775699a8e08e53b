// Shapes on the real renderer: which pixels the fills and outlines cover.
#include "tests/platform/gl/gl_fixture.h"

namespace wy::gl::test {
namespace {

// Gives each shape test a 64 x 64 surface as the target, which stays set throughout, and judges
// coverage by alpha alone.
class ShapesTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        target = r->surface_create(64, 64);
        r->surface_set_target(target);
    }
    // The threshold is about half, so a faintly covered edge pixel counts as clear. This needs a
    // background of alpha 0.
    bool inked(int x, int y) const { return pixel(target, x, y).a > 128; }
    SurfaceId target = -1;
};

TEST_F(ShapesTest, FillsAndOutlinesCoverTheirPixels) {
    using Points = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        std::function<void(Renderer&)> draw;
        Points inked, clear;
    };
    // Pixels count by their centres and the far edges are exclusive: a rectangle from 10 to 20
    // inks columns 10..19 and leaves 20 clear. For the circle, pixel (23, 32) has its centre 8.5
    // left of the middle and is inside the radius of 10, while (24, 24) is about 10.6 away and
    // outside. The line of width 4 round y = 32 covers rows 30..33.
    const Case cases[] = {
        {"rectangle",
         [](Renderer& r) { r.draw_rectangle(10, 10, 20, 16, c_white, 1, false); },
         {{10, 10}, {19, 15}},
         {{9, 12}, {20, 12}, {15, 16}}},
        {"outline",
         [](Renderer& r) { r.draw_rectangle(10, 10, 20, 20, c_white, 1, true); },
         {{10, 15}, {19, 15}, {15, 10}, {15, 19}},
         {{11, 15}, {15, 15}, {9, 15}}},
        {"circle",
         [](Renderer& r) { r.draw_circle(32, 32, 10, c_white, 1, false); },
         {{32, 32}, {23, 32}, {32, 40}},
         {{24, 24}, {43, 32}}},
        {"ring",
         [](Renderer& r) { r.draw_circle(32, 32, 10, c_white, 1, true); },
         {{22, 32}, {32, 41}},
         {{32, 32}, {25, 32}}},
        {"round corners",
         [](Renderer& r) { r.draw_roundrect(0, 0, 40, 30, 12, c_white, 1, false); },
         {{20, 1}, {1, 15}, {6, 6}},
         {{0, 0}, {39, 0}, {1, 28}}},
        {"ellipse",
         [](Renderer& r) { r.draw_ellipse(10, 20, 50, 30, c_white, 1, false); },
         {{30, 25}, {11, 25}},
         {{30, 18}, {12, 21}}},
        {"line",
         [](Renderer& r) { r.draw_line(0, 32, 63, 32, 4, c_white, c_white, 1); },
         {{5, 30}, {60, 33}},
         {{5, 28}, {5, 35}}},
        {"triangle",
         [](Renderer& r) { r.draw_triangle(0, 0, 40, 0, 0, 40, c_white, 1); },
         {{5, 5}, {30, 5}},
         {{30, 30}}},
    };
    for (const Case& c : cases) {
        // Clearing to alpha 0 keeps the ink of one case out of the next, as they share the target.
        r->draw_clear(c_black, 0);
        c.draw(*r);
        for (auto [x, y] : c.inked) EXPECT_TRUE(inked(x, y)) << c.name << " " << x << "," << y;
        for (auto [x, y] : c.clear) EXPECT_FALSE(inked(x, y)) << c.name << " " << x << "," << y;
    }
}

TEST_F(ShapesTest, LinesBlendTheirTwoColours) {
    // The colour runs evenly along the line. The centre of pixel 1 is 1.5 / 64, about 2 percent of
    // the way, so red is still near 249 and blue near 6. Pixel 32 is just past the middle, with
    // about half of both.
    r->draw_line(0, 8, 64, 8, 4, c_red, c_blue, 1);
    EXPECT_TRUE(near(pixel(target, 1, 8), {251, 0, 4, 255}, 6));
    EXPECT_TRUE(near(pixel(target, 32, 8), {128, 0, 128, 255}, 6));
    EXPECT_TRUE(near(pixel(target, 63, 8), {0, 0, 255, 255}, 6));
}

}  // namespace
}  // namespace wy::gl::test
