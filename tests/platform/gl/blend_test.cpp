// How draws combine with the target: blend modes, colour-write masks and the alpha test.
#include "tests/platform/gl/gl_fixture.h"

namespace wy::gl::test {
namespace {

class BlendTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        target = r->surface_create(16, 16);
        r->surface_set_target(target);
    }
    void fill(Colour c, double alpha) { r->draw_rectangle(0, 0, 16, 16, c, alpha, false); }
    SurfaceId target = -1;
};

TEST_F(BlendTest, NormalAgainstAdditive) {
    const Colour blue_128 = make_colour_rgb(0, 0, 128);
    struct Case {
        BlendMode mode;
        Rgba want;
    };
    for (const Case& c :
         {Case{BlendMode::normal, {128, 0, 64, 255}}, Case{BlendMode::add, {128, 0, 128, 255}},
          Case{BlendMode::subtract, {0, 0, 128, 255}}, Case{BlendMode::max, {255, 0, 128, 255}}}) {
        r->set_blend_mode(BlendMode::normal);
        r->draw_clear(blue_128, 1);
        r->set_blend_mode(c.mode);
        fill(c_red, 0.5);
        EXPECT_TRUE(near(pixel(target, 8, 8), c.want)) << static_cast<int>(c.mode);
    }
}

TEST_F(BlendTest, NormalBlendingOnATransparentTargetKeepsCoverage) {
    r->draw_clear(c_black, 0);
    fill(c_white, 0.5);
    fill(c_white, 0.5);
    // Two half covers make three quarters, not a quarter.
    EXPECT_NEAR(pixel(target, 8, 8).a, 191, 2);
}

TEST_F(BlendTest, ChosenFactorsMultiplyByTheSourceAlpha) {
    // The cut-out of the wash layers: every channel of the target times the drawn alpha.
    r->draw_clear(make_colour_rgb(200, 100, 50), 1);
    r->set_blend_mode_ext(BlendFactor::zero, BlendFactor::src_alpha);
    fill(c_white, 0.5);
    EXPECT_TRUE(near(pixel(target, 8, 8), {100, 50, 25, 128}));
}

TEST_F(BlendTest, AlphaWritesOffKeepTheDestinationAlpha) {
    r->draw_clear(c_black, 0.25);
    r->set_colour_write(true, true, true, false);
    fill(c_white, 1);
    EXPECT_TRUE(near(pixel(target, 8, 8), {255, 255, 255, 64}));
    // And only the alpha channel, as the wash layers' dirt blots are added.
    r->set_colour_write(false, false, false, true);
    r->set_blend_mode(BlendMode::add);
    fill(c_red, 0.5);
    EXPECT_TRUE(near(pixel(target, 8, 8), {255, 255, 255, 191}));
}

TEST_F(BlendTest, ClearWritesEveryChannelWhateverTheMask) {
    r->set_colour_write(false, false, false, false);
    r->draw_clear(c_red, 1);
    EXPECT_TRUE(near(pixel(target, 0, 0), {255, 0, 0, 255}));
}

TEST_F(BlendTest, AlphaTestDropsPixelsAtOrBelowTheReference) {
    // A row of four pixels with alphas 127, 128, 129 and 255, drawn white on opaque black.
    const int alphas[] = {127, 128, 129, 255};
    SpriteId s = make_sprite(4, 1, [&](int x, int) { return Rgba{255, 255, 255, alphas[x]}; });
    r->draw_clear(c_black, 1);
    r->set_alpha_test(true, 128);
    r->draw_sprite_ext(s, 0, 0, 0, 1, 1, 0, c_white, 1);
    EXPECT_TRUE(near(pixel(target, 0, 0), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixel(target, 1, 0), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixel(target, 2, 0), {129, 129, 129, 255}));
    EXPECT_TRUE(near(pixel(target, 3, 0), {255, 255, 255, 255}));
    r->set_alpha_test(false, 128);
    r->draw_sprite_ext(s, 0, 0, 0, 1, 1, 0, c_white, 1);
    EXPECT_TRUE(near(pixel(target, 1, 0), {128, 128, 128, 255}));
}

}  // namespace
}  // namespace wy::gl::test
