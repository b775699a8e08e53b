// Outlined text and sprites: four copies at the diagonals in the outline colour, then the
// picture in place.
#include "game/core/draw/outlined.h"

#include <gtest/gtest.h>

#include "engine/draw/draw.h"
#include "engine/runtime/runtime.h"
#include "tests/game/core/draw/recording_renderer.h"

namespace wy::game::test {
namespace {

// Adds nothing to Instance, so whatever a draw reads from its caller comes from built-in fields
// such as image_angle and image_blend.
class obj_test_plain : public Instance {
    WY_OBJECT(obj_test_plain, Instance)
};

class OutlinedTest : public ::testing::Test {
protected:
    // The platform holds a pointer to renderer, so renderer must stay declared before runtime: it
    // is then built first and destroyed last.
    OutlinedTest() : runtime({}, Platform{.renderer = &renderer}) {}
    RecordingRenderer renderer;
    Runtime runtime;
};

TEST_F(OutlinedTest, TextIsOutlinedAtTheDiagonalsAndBreaksAtHashes) {
    const Colour outline = make_colour_rgb(10, 20, 30);
    draw_text_outline(100, 50, "first#second", c_red, outline);
    draw_text_outline_t(10, 20, "one", c_lime, outline, 2, 45);

    const auto& d = renderer.text_draws;
    // Each call makes five draws, so entries 0 to 4 belong to the first text and 5 to 9 to the
    // second; 4 and 9 are the coloured text on top.
    ASSERT_EQ(d.size(), 10u);
    // The order of the corners is checked too. The distance stays one pixel at scale 2: the second
    // text's copies have x 9, 9, 11, 11.
    const double offsets[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d[i].x, 100 + offsets[i][0]);
        EXPECT_EQ(d[i].y, 50 + offsets[i][1]);
        EXPECT_EQ(d[i].colour, outline);
        EXPECT_EQ(d[i].text, "first\nsecond");
        EXPECT_EQ(d[5 + i].x, 10 + offsets[i][0]);
        EXPECT_EQ(d[5 + i].colour, outline);
        EXPECT_EQ(d[5 + i].scale, 2);
        EXPECT_EQ(d[5 + i].angle, 45);
    }
    EXPECT_EQ(d[4].x, 100);
    EXPECT_EQ(d[4].colour, c_red);
    EXPECT_EQ(d[4].text, "first\nsecond");
    EXPECT_EQ(d[9].colour, c_lime);
    EXPECT_EQ(d[9].scale, 2);
    EXPECT_EQ(draw_get_colour(), c_lime);  // the text colour stays
}

TEST_F(OutlinedTest, SpritesAreDrawnOpaqueAtTheDiagonalsThenInPlace) {
    SpriteId piece = renderer.add_sprite({.width = 20, .height = 20, .frames = 4});
    SpriteId outline_shader = renderer.shader_add("shd_outline", "", "");
    Instance* self = runtime.instance_create<obj_test_plain>(40, 60);
    self->sprite_index = piece;
    // A fractional index is cut down, not rounded: 2.6 must draw frame 2.
    self->image_index = 2.6;
    self->image_angle = 30;
    self->image_blend = c_yellow;
    self->image_alpha = 0.5;
    // Red is set first so that the white expected at the end can only come from the draw itself.
    draw_set_colour(c_red);
    runtime.with(self->id, [&](Instance&) {
        draw_sprite_outline(40, 60, 1.5, 1.5, piece, outline_shader, 3);
    });

    const auto& d = renderer.sprite_draws;
    ASSERT_EQ(d.size(), 5u);
    // The last argument of the call, 3, is the distance, so the first copy lands at 37, 57.
    const double offsets[4][2] = {{-3, -3}, {-3, 3}, {3, 3}, {3, -3}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d[i].x, 40 + offsets[i][0]);
        EXPECT_EQ(d[i].y, 60 + offsets[i][1]);
        EXPECT_EQ(d[i].frame, 2);
        EXPECT_EQ(d[i].angle, 30);
        EXPECT_EQ(d[i].colour, c_yellow);
        // The copies ignore the caller's alpha of 0.5; only the final draw uses it.
        EXPECT_EQ(d[i].alpha, 1);
        EXPECT_EQ(d[i].shader, outline_shader);
    }
    // The caller as it draws itself, with the shader off.
    EXPECT_EQ(d[4].shader, -1);
    EXPECT_EQ(d[4].alpha, 0.5);
    EXPECT_EQ(renderer.shader, -1);
    EXPECT_EQ(draw_get_colour(), c_white);

    // d refers to this same vector, so after the clear its indexes count the draws of the next
    // call.
    renderer.sprite_draws.clear();
    draw_sprite_oext(piece, 1, 5, 5, 1, 1, 0, c_white, c_black);
    ASSERT_EQ(d.size(), 5u);
    // With no distance argument the copies sit one pixel away: the first at x 4, the fourth at y
    // 4.
    EXPECT_EQ(d[0].x, 4);
    EXPECT_EQ(d[0].colour, c_black);
    EXPECT_EQ(d[3].y, 4);
    EXPECT_EQ(d[4].x, 5);
    EXPECT_EQ(d[4].colour, c_white);
    for (const auto& draw : d) EXPECT_EQ(draw.alpha, 1);
}

}  // namespace
}  // namespace wy::game::test
