// The cairo drawing layer: shapes land where drawn with soft edges, the same calls give the same
// pixels, a starting picture survives the round trip, and atop painting stays on the shape.
#include <gtest/gtest.h>

#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

Canvas disc(Colour c) {
    VectorCanvas v(40, 40);
    v.circle(20, 20, 12.5);
    v.fill(c);
    return v.to_canvas();
}

TEST(VectorCanvas, FillsShapesWithSoftEdgesAndStraightColours) {
    const Canvas c = disc({200, 40, 10, 255});
    EXPECT_EQ(c.at(20, 20), (Colour{200, 40, 10, 255}));
    EXPECT_EQ(c.at(1, 1).a, 0);
    int partial = 0;
    for (int x = 0; x < 40; ++x) partial += c.at(x, 20).a > 0 && c.at(x, 20).a < 255;
    EXPECT_GE(partial, 2);  // the edges are anti-aliased
    // Colour is kept unpremultiplied at a half-covered edge.
    for (int x = 0; x < 40; ++x) {
        const Colour p = c.at(x, 20);
        if (p.a > 40 && p.a < 255) {
            EXPECT_NEAR(p.r, 200, 8) << x;
        }
    }
}

TEST(VectorCanvas, SameCallsGiveSamePixels) {
    auto draw = [] {
        VectorCanvas v(64, 48);
        v.save();
        v.translate(32, 24);
        v.rotate(30);
        v.round_rect(-20, -10, 40, 20, 6);
        v.fill_linear({-20, 0}, {20, 0}, {{0, {255, 0, 0, 255}}, {1, {0, 0, 255, 255}}});
        v.restore();
        v.move_to(2, 40);
        v.curve_to(20, 20, 40, 60, 62, 40);
        v.stroke({0, 0, 0, 255}, 3);
        return v.to_canvas();
    };
    const Canvas a = draw(), b = draw();
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.at(x, y), b.at(x, y)) << x << "," << y;
    }
    // The gradient runs from red to blue across the turned box.
    EXPECT_GT(a.at(20, 30).r, a.at(20, 30).b);
    EXPECT_GT(a.at(46, 16).b, a.at(46, 16).r);
}

TEST(VectorCanvas, StartsFromAPictureAndPaintsAtopItsShape) {
    const Canvas start = disc({10, 120, 30, 255});
    VectorCanvas v(start);
    v.set_atop(true);
    v.rect(0, 0, 40, 20);
    v.fill({250, 250, 250, 255});
    const Canvas c = v.to_canvas();
    EXPECT_EQ(c.at(20, 25), start.at(20, 25));              // untouched half kept
    EXPECT_EQ(c.at(20, 15), (Colour{250, 250, 250, 255}));  // painted half on the shape
    EXPECT_EQ(c.at(2, 2).a, 0);                             // nothing off the shape
}

}  // namespace
}  // namespace wy::assets
