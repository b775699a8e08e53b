// Sprites on the real renderer: loading, frames and origins, transformed draws, parts,
// stretching, read-back, and ids.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/render/mask.h"
#include "platform/gl/image.h"
#include "tests/platform/gl/gl_fixture.h"

namespace wy::gl::test {
namespace {

const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255}, clear{0, 0, 0, 0};
using Points = std::vector<std::pair<int, int>>;

class SpriteTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        target = r->surface_create(64, 64);
        r->surface_set_target(target);
    }
    SurfaceId target = -1;
};

TEST_F(SpriteTest, ScaledAndTurnedDrawCoversTheExpectedPixels) {
    // 8 x 4: red left half, blue right half; origin at the top-left corner.
    SpriteId s = make_sprite(8, 4, [](int x, int) { return x < 4 ? red : blue; });
    r->draw_sprite_ext(s, 0, 20, 20, 2, 2, 90, c_white, 1);
    // Scaled to 16 x 8 and turned a quarter counter-clockwise: the sprite's x axis points up,
    // so it covers x 20..28 and y 4..20, red at the bottom (near the origin), blue on top.
    EXPECT_TRUE(near(pixel(target, 24, 16), red));
    EXPECT_TRUE(near(pixel(target, 24, 7), blue));
    for (auto [x, y] : Points{{20, 4}, {27, 4}, {20, 19}, {27, 19}})
        EXPECT_GT(pixel(target, x, y).a, 250) << x << "," << y;
    for (auto [x, y] : Points{{19, 10}, {28, 10}, {24, 3}, {24, 20}})
        EXPECT_TRUE(near(pixel(target, x, y), clear)) << x << "," << y;
}

TEST_F(SpriteTest, StripFramesOriginsAndMirroring) {
    // Three frames of 4 x 4: red, green, blue.
    SpriteId s = make_sprite(
        12, 4, [](int x, int) { return x < 4   ? red
                                       : x < 8 ? green
                                               : blue; }, 3, 2, 2);
    EXPECT_EQ(r->sprite_get_number(s), 3);
    EXPECT_EQ(r->sprite_get_width(s), 4);
    EXPECT_EQ(r->sprite_get_height(s), 4);
    EXPECT_EQ(r->sprite_get_xoffset(s), 2);
    Rect uv = r->sprite_get_uvs(s, 1);
    EXPECT_NEAR((uv.right - uv.left) * 3, 4 / 6.0, 0.1);  // a third of the strip, less padding
    EXPECT_GT(uv.left, r->sprite_get_uvs(s, 0).right);
    r->draw_sprite_ext(s, 1, 10, 10, 1, 1, 0, c_white, 1);   // origin (2, 2): covers 8..12
    r->draw_sprite_ext(s, 5, 30, 10, 1, 1, 0, c_white, 1);   // frame 5 wraps to 2
    r->draw_sprite_ext(s, 0, 50, 10, -1, 1, 0, c_white, 1);  // mirrored: covers 48..52
    EXPECT_TRUE(near(pixel(target, 8, 8), green));
    EXPECT_TRUE(near(pixel(target, 7, 8), clear));
    EXPECT_TRUE(near(pixel(target, 30, 10), blue));
    EXPECT_TRUE(near(pixel(target, 49, 9), red));
    EXPECT_TRUE(near(pixel(target, 52, 9), clear));
    r->sprite_set_offset(s, 0, 0);
    r->draw_sprite_ext(s, 0, 10, 40, 1, 1, 0, c_white, 1);
    EXPECT_TRUE(near(pixel(target, 10, 40), red));
    // Scaled up, a frame's edge pixels keep its own colour: no bleeding from its neighbours.
    r->draw_sprite_ext(s, 1, 30, 40, 3, 3, 0, c_white, 1);  // covers 30..42
    for (int x : {30, 41}) EXPECT_TRUE(near(pixel(target, x, 45), green)) << x;
}

TEST_F(SpriteTest, PartAndStretchedDraws) {
    // 8 x 8 in quadrants: red, green on top; blue, white below.
    SpriteId s = make_sprite(8, 8, [](int x, int y) {
        if (y < 4) return x < 4 ? red : green;
        return x < 4 ? blue : Rgba{255, 255, 255, 255};
    });
    // The green quarter, scaled to 8 x 8 at (10, 10); filtering may mix the neighbouring
    // quarters into its edge pixels, so the colour is checked inside.
    r->draw_sprite_part_ext(s, 0, 4, 0, 4, 4, 10, 10, 2, 2, c_white, 1);
    EXPECT_TRUE(near(pixel(target, 12, 12), green));
    EXPECT_TRUE(near(pixel(target, 16, 14), green));
    EXPECT_EQ(pixel(target, 10, 10).a, 255);
    EXPECT_EQ(pixel(target, 17, 17).a, 255);
    EXPECT_TRUE(near(pixel(target, 18, 12), clear));
    EXPECT_TRUE(near(pixel(target, 12, 18), clear));

    r->draw_sprite_stretched_ext(s, 0, 30, 30, 16, 8, c_white, 1);  // 2x wide, 1x tall
    EXPECT_TRUE(near(pixel(target, 32, 31), red));
    EXPECT_TRUE(near(pixel(target, 43, 31), green));
    EXPECT_TRUE(near(pixel(target, 32, 36), blue));
    EXPECT_TRUE(near(pixel(target, 46, 33), clear));
    EXPECT_TRUE(near(pixel(target, 33, 38), clear));
}

TEST_F(SpriteTest, QuadTintAndAlpha) {
    SpriteId s = make_sprite(4, 4, [](int, int) { return Rgba{255, 255, 255, 255}; });
    r->draw_sprite_quad(s, 0, {0, 0, 16, 0, 16, 16, 0, 16}, c_red, 0.5);
    EXPECT_TRUE(near(pixel(target, 8, 8), {128, 0, 0, 128}));
}

TEST_F(SpriteTest, JpegPicturesLoad) {
    std::string png = write_png("picture.png", 6, 3, [](int, int) { return green; });
    std::string error;
    auto image = load_image(png, error);
    ASSERT_TRUE(image);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), image->width, image->height, 32,
                                           image->width * 4, SDL_PIXELFORMAT_RGBA32);
    std::string jpg = testing::TempDir() + "/picture.jpg";
    ASSERT_EQ(IMG_SaveJPG(surface, jpg.c_str(), 95), 0);
    SDL_FreeSurface(surface);
    SpriteId s = r->sprite_add(jpg, 1, 0, 0);
    ASSERT_GE(s, 0);
    EXPECT_EQ(r->sprite_get_width(s), 6);
    r->draw_sprite_ext(s, 0, 0, 0, 1, 1, 0, c_white, 1);
    EXPECT_TRUE(near(pixel(target, 2, 1), green, 8));
}

TEST_F(SpriteTest, MissingFilesFailAndIdsAreNeverReused) {
    EXPECT_EQ(r->sprite_add(testing::TempDir() + "/no_such.png", 1, 0, 0), -1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("no_such.png"), std::string::npos);

    SpriteId a = make_sprite(2, 2, [](int, int) { return red; });
    r->sprite_set_name(a, "spr_dot");
    EXPECT_EQ(r->sprite_find("spr_dot"), a);
    EXPECT_EQ(r->sprite_get_name(a), "spr_dot");
    r->sprite_delete(a);
    EXPECT_FALSE(r->sprite_exists(a));
    EXPECT_EQ(r->sprite_find("spr_dot"), -1);
    EXPECT_EQ(r->sprite_get_width(a), 0);
    r->draw_sprite_ext(a, 0, 0, 0, 1, 1, 0, c_white, 1);  // a freed sprite draws nothing
    SpriteId b = make_sprite(2, 2, [](int, int) { return red; });
    SurfaceId c = r->surface_create(4, 4);
    EXPECT_NE(b, a);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

TEST_F(SpriteTest, AlphaReadBackGivesTheOpaqueBoundingBox) {
    // Transparent 32 x 16 with an opaque block at 5..12 x 3..9 and one faint pixel.
    SpriteId s = make_sprite(32, 16, [](int x, int y) {
        if (x >= 5 && x <= 12 && y >= 3 && y <= 9) return red;
        if (x == 30 && y == 14) return Rgba{255, 0, 0, 10};
        return clear;
    });
    auto alpha = r->sprite_get_alpha(s, 0);
    ASSERT_EQ(alpha.size(), 32u * 16u);
    EXPECT_EQ(alpha[3 * 32 + 5], 255);
    EXPECT_EQ((sprite_alpha_bbox(*r, s, 0, 50)), (PixelBox{5, 3, 12, 9}));
    EXPECT_EQ((sprite_alpha_bbox(*r, s, 0, 0)), (PixelBox{5, 3, 30, 14}));
}

TEST_F(SpriteTest, CustomSpritesDrawThemselves) {
    struct Dot : CustomSprite {
        int width() const override { return 3; }
        int height() const override { return 3; }
        int frame_count() const override { return 7; }
        void draw(Renderer& to, int, double x, double y, double, double, double, Colour c,
                  double a) override {
            to.draw_rectangle(x, y, x + 3, y + 3, c, a, false);
        }
    };
    SpriteId s = r->sprite_add_custom(std::make_shared<Dot>(), 0, 0);
    EXPECT_EQ(r->sprite_get_number(s), 7);
    EXPECT_TRUE(r->sprite_get_alpha(s, 0).empty());
    r->draw_sprite_ext(s, 0, 40, 40, 1, 1, 0, c_lime, 1);
    EXPECT_TRUE(near(pixel(target, 41, 41), green));
}

}  // namespace
}  // namespace wy::gl::test
