// Outline polygons shrunk onto precise masks: a full rectangle, a notched one, a disc.
#include "game/core/draw/mask_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace wy::game::test {
namespace {

// A mask of w by h pixels, solid where `solid` says, origin at the top left, whose box is the
// whole frame.
SpriteMask make_mask(int w, int h, const std::function<bool(int x, int y)>& solid) {
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            alpha[static_cast<std::size_t>(y) * w + x] = solid(x, y) ? 255 : 0;
    }
    return SpriteMask(alpha, w, h, 0, 0, 180, MaskBox::whole_frame);
}

// An instance of nothing in particular at (x, y), scale 1, unturned.
struct Placed : Instance {
    Placed(double px, double py) {
        x = px;
        y = py;
    }
};

TEST(ObjectPolyInTest, AFullMaskKeepsTheBoxItself) {
    Placed inst(100, 50);
    SpriteMask full = make_mask(40, 20, [](int, int) { return true; });

    PolyOutline corners = object_poly_in(inst, full, 2, 0);
    EXPECT_EQ(corners.xs, (std::vector<double>{100, 139, 139, 100}));
    EXPECT_EQ(corners.ys, (std::vector<double>{50, 50, 69, 69}));

    // All 36 border points are caught where they start, clockwise from the top-left corner.
    PolyOutline border = object_poly_in(inst, full, 10, 0);
    ASSERT_EQ(border.xs.size(), 36u);
    EXPECT_EQ(border.xs[9], 139);  // the top-right corner closes the top edge
    EXPECT_EQ(border.ys[9], 50);
    EXPECT_EQ(border.ys[10], 50 + 19.0 / 9);  // then down the right edge
    for (std::size_t i = 0; i < 36; ++i) {
        bool on_box =
            border.xs[i] == 100 || border.xs[i] == 139 || border.ys[i] == 50 || border.ys[i] == 69;
        EXPECT_TRUE(on_box) << i;
    }

    // Thinning keeps the first point and only points more than `cut` from the last kept one.
    PolyOutline thin = object_poly_in(inst, full, 10, 16);
    ASSERT_GE(thin.xs.size(), 2u);
    EXPECT_EQ(thin.xs[0], 100);
    EXPECT_EQ(thin.ys[0], 50);
    for (std::size_t i = 1; i < thin.xs.size(); ++i) {
        EXPECT_GT(std::hypot(thin.xs[i] - thin.xs[i - 1], thin.ys[i] - thin.ys[i - 1]), 16) << i;
    }
}

TEST(ObjectPolyInTest, PointsOverANotchGoDeeperThanTheirNeighbours) {
    // 40 by 40, with the top middle cut away down to row 12.
    SpriteMask notched =
        make_mask(40, 40, [](int x, int y) { return !(x >= 15 && x < 25 && y < 12); });
    PolyOutline out = object_poly_in(Placed(0, 0), notched, 10, 0);
    ASSERT_EQ(out.xs.size(), 36u);
    // Top edge points 4 and 5 (x 17.3 and 21.7) lie over the notch; 3 and 6 beside it.
    EXPECT_EQ(out.ys[3], 0);
    EXPECT_EQ(out.ys[6], 0);
    for (int i : {4, 5}) {
        EXPECT_GT(out.ys[i], 9) << i;
        EXPECT_LT(out.ys[i], 12) << i;  // stopped just outside the mask
        EXPECT_FALSE(notched.contains({}, out.xs[i], out.ys[i])) << i;
    }
}

TEST(ObjectPolyInTest, ADiscIsWrappedCloselyFromOutside) {
    const double radius = 15;
    SpriteMask disc = make_mask(
        41, 41, [&](int x, int y) { return std::hypot(x + 0.5 - 20.5, y + 0.5 - 20.5) <= radius; });
    Placed inst(200, 100);
    PolyOutline out = object_poly_in(inst, disc, 10, 0);
    ASSERT_EQ(out.xs.size(), 36u);
    Placement at{inst.x, inst.y};
    for (std::size_t i = 0; i < out.xs.size(); ++i) {
        double d = std::hypot(out.xs[i] - 220, out.ys[i] - 120);
        EXPECT_GT(d, radius - 1) << i;
        EXPECT_LT(d, radius + 3) << i;
        EXPECT_FALSE(disc.contains(at, out.xs[i], out.ys[i])) << i;
    }
}

TEST(ObjectPolyInTest, AnEmptyMaskStillGivesOnePoint) {
    PolyOutline out = object_poly_in(Placed(7, 9), SpriteMask(), 10, 16);
    EXPECT_EQ(out.xs, std::vector<double>{7});
    EXPECT_EQ(out.ys, std::vector<double>{9});
}

// Whether the straight line between two points stays off the mask, sampled finely.
bool line_clear(const SpriteMask& mask, const Placement& at, double x1, double y1, double x2,
                double y2) {
    for (int i = 0; i <= 200; ++i) {
        double t = i / 200.0;
        if (mask.contains(at, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)) return false;
    }
    return true;
}

TEST(ObjectPolyTest, AFullMaskCatchesEveryPointOnTheBoxAndNothingIsThinned) {
    Placed inst(100, 50);
    SpriteMask full = make_mask(40, 20, [](int, int) { return true; });
    PolyOutline out = object_poly(inst, full, 10);
    ASSERT_EQ(out.xs.size(), 36u);
    PolyOutline box = object_poly_in(inst, full, 10, 0);
    EXPECT_EQ(out.xs, box.xs);
    EXPECT_EQ(out.ys, box.ys);
}

TEST(ObjectPolyTest, PointsCreepTowardTheInstancePositionNotTheBoxCentre) {
    // Nothing solid: every point runs almost all the way to the origin, the top-left corner.
    Placed inst(100, 50);
    SpriteMask empty = make_mask(40, 40, [](int, int) { return false; });
    PolyOutline out = object_poly(inst, empty, 4);
    ASSERT_EQ(out.xs.size(), 12u);
    for (std::size_t i = 0; i < out.xs.size(); ++i) {
        EXPECT_NEAR(out.xs[i], 100, 0.01) << i;
        EXPECT_NEAR(out.ys[i], 50, 0.01) << i;
    }
}

TEST(ObjectPolyTest, NoSideOfTheOutlineCutsThroughTheMask) {
    Placed inst(0, 0);
    SpriteMask disc =
        make_mask(60, 60, [](int x, int y) { return std::hypot(x - 40 + 0.5, y - 40 + 0.5) < 12; });
    Placement at{0, 0, 1, 1, 0};
    PolyOutline out = object_poly(inst, disc, 6);
    ASSERT_EQ(out.xs.size(), 20u);
    bool some_moved = false;
    for (std::size_t i = 0; i < out.xs.size(); ++i) {
        std::size_t next = (i + 1) % out.xs.size();
        EXPECT_TRUE(line_clear(disc, at, out.xs[i], out.ys[i], out.xs[next], out.ys[next])) << i;
        some_moved =
            some_moved || (out.xs[i] > 0 && out.xs[i] < 59 && out.ys[i] > 0 && out.ys[i] < 59);
    }
    EXPECT_TRUE(some_moved);
}

}  // namespace
}  // namespace wy::game::test
