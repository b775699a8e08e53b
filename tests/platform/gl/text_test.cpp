// Text into pictures in every language of the game, and text in the default font.
#include <algorithm>

#include "tests/platform/gl/gl_fixture.h"

namespace wy::gl::test {
namespace {

using TextTest = GlTest;

// Pixels with ink (alpha above a half) and the mean column of the ink in rows [top, bottom).
struct Ink {
    int pixels = 0;
    // Stays 0 when the rows hold no ink; pixels tells that case from ink in column 0.
    double mean_x = 0;
};

// Expects one alpha byte per pixel in rows of w, as sprite_get_alpha gives them, and bottom no
// greater than the picture's height. Faint edge pixels are left out, so smoothing hardly shifts
// the mean.
Ink ink_of(const std::vector<std::uint8_t>& alpha, int w, int top, int bottom) {
    Ink ink;
    double sum = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < w; ++x)
            if (alpha[static_cast<std::size_t>(y) * w + x] > 128) {
                ++ink.pixels;
                sum += x;
            }
    if (ink.pixels) ink.mean_x = sum / ink.pixels;
    return ink;
}

TEST_F(TextTest, EveryLanguageOfTheGameSetsWithInk) {
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"en", "Build a house"}, {"ru", "Построй дом"},      {"uk", "Збудуй дім"},
        {"es", "Construye"},     {"de", "Baue ein Haus"},    {"fr", "Construis"},
        {"it", "Costruisci"},    {"pl", "Zbuduj dom"},       {"pt", "Construa"},
        {"nl", "Bouw een huis"}, {"ro", "Construiește"},     {"tr", "Bir ev inşa et"},
        {"id", "Bangun rumah"},  {"vi", "Xây một ngôi nhà"}, {"ar", "ابن بيتا"},
        {"fa", "یک خانه بساز"},  {"he", "בנה בית"},          {"hi", "एक घर बनाओ"},
        {"th", "สร้างบ้าน"},       {"zh", "建造房子"},         {"ja", "いえをたてよう"},
        {"ko", "집을 지어요"},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.language = c.language;
        style.size = 32;
        SpriteId s = r->text_to_sprite(c.text, style);
        // Stops at the first language that gives no sprite, since the size and ink checks below
        // need a valid one.
        ASSERT_GE(s, 0) << c.language;
        int w = r->sprite_get_width(s), h = r->sprite_get_height(s);
        EXPECT_GE(h, 32) << c.language;
        Ink ink = ink_of(r->sprite_get_alpha(s, 0), w, 0, h);
        // A missing glyph draws as an empty box: real letters fill far more of the picture.
        EXPECT_GT(ink.pixels, w * h / 25) << c.language;
        EXPECT_EQ(r->sprite_get_xoffset(s), 0);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(TextTest, ArabicRunsRightToLeft) {
    // A tall alef first, then a run of flat tatweels: the alef's ink stands on the right.
    TextStyle style;
    style.language = "ar";
    style.size = 48;
    SpriteId s = r->text_to_sprite("ا ـــــــــــ", style);
    ASSERT_GE(s, 0);
    int w = r->sprite_get_width(s), h = r->sprite_get_height(s);
    auto alpha = r->sprite_get_alpha(s, 0);
    // Tatweels lie low on the line, so the upper half singles out the first letter and shows on
    // which side it stands.
    Ink tall = ink_of(alpha, w, 0, h / 2);  // only the alef reaches the upper half
    Ink all = ink_of(alpha, w, 0, h);
    ASSERT_GT(tall.pixels, 0);
    // The two means work together: the first letter's ink is in the right quarter, while the ink
    // as a whole is pulled left by the tatweels. Set from left to right, the alef would stand near
    // column 0.
    EXPECT_GT(tall.mean_x, w * 0.75);
    EXPECT_LT(all.mean_x, w * 0.6);

    // The same shape in Latin is the counterpart: a tall l followed by low underscores must have
    // its upper ink in the left quarter. So the measure itself does not favour the right.
    style.language = "en";
    SpriteId latin = r->text_to_sprite("l ______", style);
    int lw = r->sprite_get_width(latin);
    EXPECT_LT(ink_of(r->sprite_get_alpha(latin, 0), lw, 0, r->sprite_get_height(latin) / 2).mean_x,
              lw * 0.25);
}

TEST_F(TextTest, SizeBoldAndWrapping) {
    TextStyle style;
    style.size = 20;
    SpriteId small = r->text_to_sprite("Workyard", style);
    style.size = 40;
    SpriteId large = r->text_to_sprite("Workyard", style);
    style.bold = true;
    SpriteId bold = r->text_to_sprite("Workyard", style);
    // Twice the size should give about twice the width. Asking for more than one and a half times
    // leaves room for rounding and margins.
    EXPECT_GT(r->sprite_get_width(large), r->sprite_get_width(small) * 3 / 2);
    EXPECT_GT(r->sprite_get_width(bold), r->sprite_get_width(large));

    style.bold = false;
    style.wrap_width = 200;
    SpriteId wrapped = r->text_to_sprite("one two three four five six seven eight nine", style);
    EXPECT_LE(r->sprite_get_width(wrapped), 200);
    // The height of large stands for one line at size 40, so the nine words must have been broken
    // into at least three lines.
    EXPECT_GE(r->sprite_get_height(wrapped), 3 * r->sprite_get_height(large));

    // The wrap width goes back to 0 so that the two lines below come from the newline alone.
    style.wrap_width = 0;
    SpriteId lines = r->text_to_sprite("one\ntwo", style);
    // Four pixels of slack, because two lines in one picture need not be exactly twice as tall as
    // a picture of one line.
    EXPECT_GE(r->sprite_get_height(lines), 2 * r->sprite_get_height(large) - 4);

    SpriteId empty = r->text_to_sprite("", style);
    ASSERT_GE(empty, 0);
    // Empty text still gives a valid sprite, one pixel wide, and not -1, so a caller can draw it
    // like any other.
    EXPECT_EQ(r->sprite_get_width(empty), 1);
}

TEST_F(TextTest, TextColourIsTheStyles) {
    TextStyle style;
    style.size = 40;
    style.colour = c_red;
    SpriteId s = r->text_to_sprite("H", style);
    SurfaceId t = r->surface_create(r->sprite_get_width(s), r->sprite_get_height(s));
    r->surface_set_target(t);
    // Replacing instead of blending brings the sprite's own colour and alpha into the surface
    // unchanged, ready to be read back.
    r->set_blend_mode_ext(BlendFactor::one, BlendFactor::zero);
    r->draw_sprite_ext(s, 0, 0, 0, 1, 1, 0, c_white, 1);
    r->surface_reset_target();
    auto px = r->surface_read_pixels(t);
    // Without this flag the loop would pass on a picture with no opaque pixel. Smoothed edge
    // pixels with less alpha are not compared.
    bool found = false;
    for (std::size_t i = 0; i < px.size(); i += 4)
        if (px[i + 3] == 255) {
            found = true;
            EXPECT_TRUE(near({px[i], px[i + 1], px[i + 2], px[i + 3]}, {255, 0, 0, 255}));
        }
    EXPECT_TRUE(found);
}

TEST_F(TextTest, DefaultFontTextIsAlignedOnItsPoint) {
    SurfaceId t = r->surface_create(200, 100);
    r->surface_set_target(t);
    int w = r->string_width("Hello"), h = r->string_height("Hello");
    EXPECT_GT(w, 20);
    EXPECT_GT(h, 10);
    EXPECT_EQ(r->string_width(""), 0);
    EXPECT_GT(r->string_height("a\nb"), h * 3 / 2);
    // Right and bottom put the end of the text box on the point, so the ink must lie in columns
    // 100 - w to 99 and rows 50 - h to 49.
    r->draw_text(100, 50, "Hello", HAlign::right, VAlign::bottom, c_white, 1, 1, 1, 0);
    r->surface_reset_target();
    auto px = r->surface_read_pixels(t);
    // The bounds start outside the surface on the opposite sides, so the first pixel with any
    // alpha sets all four.
    int left = 200, right = -1, top = 100, bottom = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (px[(static_cast<std::size_t>(y) * 200 + x) * 4 + 3] > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_LT(right, 100);
    EXPECT_GE(left, 100 - w);
    EXPECT_LT(bottom, 50);
    EXPECT_GE(top, 50 - h);
}

}  // namespace
}  // namespace wy::gl::test
