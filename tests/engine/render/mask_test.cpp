#include "engine/render/mask.h"

#include <gtest/gtest.h>

#include "engine/render/null_renderer.h"

namespace wy {
namespace {

// An alpha picture from rows of characters: '#' opaque, '+' faint (alpha 100), '.' clear.
std::vector<std::uint8_t> picture(const std::vector<std::string>& rows) {
    std::vector<std::uint8_t> out;
    for (const std::string& row : rows)
        for (char c : row) out.push_back(c == '#' ? 255 : c == '+' ? 100 : 0);
    return out;
}

const std::vector<std::string> notch = {
    "........", ".######.", ".##..##.", ".##..##.", ".######+", "........",
};

TEST(AlphaBox, BoundsThePixelsAboveTheAlpha) {
    auto a = picture(notch);
    EXPECT_EQ(alpha_bbox(a, 8, 6, 0), (PixelBox{1, 1, 7, 4}));
    EXPECT_EQ(alpha_bbox(a, 8, 6, 180), (PixelBox{1, 1, 6, 4}));
    EXPECT_TRUE(alpha_bbox(a, 8, 6, 255).empty());
    EXPECT_TRUE(alpha_bbox(a, 9, 6, 0).empty());  // too little data for the size
}

TEST(SpriteMask, PointsFollowPositionOriginScaleAndAngle) {
    SpriteMask m(picture(notch), 8, 6, 4, 3, 180);  // origin in the notch
    EXPECT_EQ(m.box(), (PixelBox{1, 1, 6, 4}));
    EXPECT_FALSE(m.solid(7, 4));  // the faint pixel is below the tolerance
    struct Case {
        Placement at;
        double x, y;
        bool hit;
    };
    for (const Case& c : {
             Case{{100, 100}, 100, 100, false},             // the notch
             Case{{100, 100}, 97.5, 100, true},             // its left wall
             Case{{100, 100}, 104.5, 101.5, false},         // past the right edge
             Case{{100, 100, 2, 2}, 95, 100, true},         // twice as large
             Case{{100, 100, 2, 2}, 100.5, 100, false},     // still the notch
             Case{{100, 100, 1, 1, 90}, 100, 102.5, true},  // turned: the left wall below
             Case{{100, 100, 1, 1, 90}, 97.5, 100, false},
             Case{{100, 100, -1, 1}, 102.5, 100, true},  // mirrored
             Case{{100, 100, 0, 1}, 100, 100, false},    // no size: nothing
         }) {
        EXPECT_EQ(m.contains(c.at, c.x, c.y), c.hit)
            << c.at.xscale << " " << c.at.angle << " at " << c.x << "," << c.y;
    }
}

TEST(SpriteMask, RoomBoxAndCircles) {
    SpriteMask m(picture(notch), 8, 6, 4, 3, 180);
    Rect box = m.room_box({100, 100});
    EXPECT_DOUBLE_EQ(box.left, 97);
    EXPECT_DOUBLE_EQ(box.right, 103);
    EXPECT_DOUBLE_EQ(box.top, 98);
    EXPECT_DOUBLE_EQ(box.bottom, 102);
    Rect turned = m.room_box({100, 100, 1, 1, 90});
    EXPECT_NEAR(turned.right - turned.left, 4, 1e-9);
    EXPECT_NEAR(turned.bottom - turned.top, 6, 1e-9);

    EXPECT_FALSE(m.meets_circle({100, 100}, 100, 100, 0.9));  // inside the notch
    EXPECT_TRUE(m.meets_circle({100, 100}, 100, 100, 1.1));   // reaches its walls
    EXPECT_FALSE(m.meets_circle({100, 100}, 110, 100, 6.9));
    EXPECT_TRUE(m.meets_circle({100, 100}, 110, 100, 7.1));
    EXPECT_TRUE(m.meets_circle({100, 100, 3, 3}, 110, 100, 1.5));  // grown toward it

    SpriteMask whole(picture(notch), 8, 6, 0, 0, 180, MaskBox::whole_frame);
    EXPECT_EQ(whole.box(), (PixelBox{0, 0, 7, 5}));
}

TEST(SpriteMask, FromTheRenderersAlpha) {
    NullRenderer r;
    SpriteId s = r.add_sprite({10, 4, 1, 5, 2, nullptr});  // the null renderer's are opaque
    SpriteMask m = SpriteMask::from_sprite(r, s, 0, 0);
    EXPECT_EQ(m.box(), (PixelBox{0, 0, 9, 3}));
    EXPECT_TRUE(m.contains({0, 0}, -5, -2));
    EXPECT_TRUE(SpriteMask::from_sprite(r, 999, 0, 0).box().empty());
    EXPECT_EQ(sprite_alpha_bbox(r, s, 0, 0), (PixelBox{0, 0, 9, 3}));
}

}  // namespace
}  // namespace wy
