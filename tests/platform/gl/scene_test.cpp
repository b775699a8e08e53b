// A whole frame of a room drawn through the game's draw functions on the real renderer, saved
// as a screenshot (set WY_SCENE_PNG to keep it somewhere to look at).
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/draw/draw.h"
#include "engine/draw/gpu.h"
#include "engine/draw/sprite.h"
#include "engine/draw/surface.h"
#include "engine/runtime/runtime.h"
#include "platform/gl/screenshot.h"
#include "tests/platform/gl/gl_fixture.h"

namespace wy::gl::test {
namespace {

// A card composed once on a surface: a white rounded rectangle, a picture drawn over it with
// alpha writes off so it shows only inside, and a frame on top.
class obj_scene_card : public Instance {
    WY_OBJECT(obj_scene_card, Instance)
public:
    SpriteId picture = -1;
    SpriteId card = -1;
    void draw() override {
        // The card is composed in the first draw and its sprite id kept, so later frames skip the
        // block and pay for one sprite draw. A picture changed after that no longer shows.
        if (card < 0) {
            SurfaceId s = surface_create(300, 200);
            surface_set_target(s);
            draw_clear_alpha(c_black, 0);
            draw_set_colour(c_white);
            draw_roundrect(4, 4, 296, 196, 40, false);
            // With alpha writes off, the picture's opaque colour replaces what is there, even
            // outside the rounded rectangle, but the alpha stays as the shape left it: 1 inside
            // and 0 in the corners. The corners therefore stay invisible although they hold
            // picture colours.
            gpu_set_colorwriteenable(true, true, true, false);
            draw_sprite_stretched(picture, 0, 0, 0, 300, 200);
            // Alpha writes come back before the frame is drawn, because the outline has to set its
            // own alpha along the rounded edge.
            gpu_set_colorwriteenable(true, true, true, true);
            draw_set_colour(make_colour_rgb(90, 60, 20));
            draw_roundrect(4, 4, 296, 196, 40, true);
            surface_reset_target();
            // The origin (150, 100) is the middle of the 300 x 200 picture, so the 8 degree turn
            // below goes round the card's centre and (x, y) is that centre.
            card = sprite_create_from_surface(s, 0, 0, 300, 200, 150, 100);
            surface_free(s);
        }
        draw_sprite_ext(card, 0, x, y, 1, 1, 8, c_white, 1);
    }
};

class obj_scene : public Instance {
    WY_OBJECT(obj_scene, Instance)
public:
    SpriteId wheel = -1;
    std::vector<SpriteId> words;
    void draw() override {
        // Sky and ground.
        for (int i = 0; i < 12; ++i) {
            // Twelve bands of 30 rows fill 0..360, exactly down to the ground. They get paler on
            // the way: the first is (90, 150, 230) and the last (200, 216, 230).
            draw_set_colour(make_colour_rgb(90 + i * 10, 150 + i * 6, 230));
            draw_rectangle(0, i * 30, 1024, i * 30 + 30, false);
        }
        draw_set_colour(make_colour_rgb(90, 170, 70));
        draw_rectangle(0, 360, 1024, 576, false);
        draw_set_colour(c_yellow);
        draw_circle(900, 80, 50, false);
        // Wheels turned and scaled.
        for (int i = 0; i < 6; ++i)
            draw_sprite_ext(wheel, 0, 80 + i * 90, 450, 0.5 + i * 0.15, 0.5 + i * 0.15, i * 15,
                            c_white, 1);
        // Additive blending brightens what lies under the red wheel. It goes back to normal
        // straight after, or the words and the text below would be added to the sky too.
        gpu_set_blendmode(bm_add);
        draw_sprite_ext(wheel, 0, 700, 450, 1.2, 1.2, 0, c_red, 0.6);
        gpu_set_blendmode(bm_normal);
        // Words in several scripts.
        for (std::size_t i = 0; i < words.size(); ++i)
            draw_sprite(words[i], 0, 40, 20 + 40 * static_cast<double>(i));
        draw_set_colour(c_black);
        draw_line_width(600, 560, 1000, 380, 6);
        draw_set_halign(fa_right);
        draw_text(1010, 540, "draw_text in the default font");
        draw_set_halign(fa_left);
    }
};

TEST_F(GlTest, ASceneDrawsAndSavesAsAScreenshot) {
    // The runtime gets the fixture's own renderer, so what the draw functions paint can be read
    // back through r and pixel().
    Runtime rt({}, Platform{r.get()});
    rt.add_room({.number = 0, .name = "rm_scene"});
    rt.start(0);
    auto* scene = rt.instance_create<obj_scene>(0, 0, 10);
    scene->wheel = make_sprite(
        128, 128,
        [](int x, int y) {
            // The centre is 63.5 because the middle of 128 pixels lies between columns 63 and 64.
            // The transparent test comes first so that the vertical bar, columns 58 to 69, is cut
            // off at the wheel's edge and does not reach the picture's border.
            double d = std::hypot(x - 63.5, y - 63.5);
            if (d > 62) return Rgba{0, 0, 0, 0};
            if (d > 48 || std::abs(x - 63.5) < 6) return Rgba{40, 40, 40, 255};
            return Rgba{230, 160, 20, 255};
        },
        1, 64, 64);
    const char* texts[][2] = {{"en", "Workyard"}, {"ar", "ابن بيتا"}, {"hi", "एक घर बनाओ"},
                              {"th", "สร้างบ้าน"},  {"zh", "建造房子"}, {"ru", "Построй дом"}};
    for (auto& [language, text] : texts) {
        TextStyle style;
        style.language = language;
        style.size = 30;
        style.colour = c_white;
        scene->words.push_back(r->text_to_sprite(text, style));
    }
    auto* card = rt.instance_create<obj_scene_card>(620, 200, 0);
    card->picture = make_sprite(60, 40, [](int x, int y) {
        // The largest values are 59 * 4 = 236 and 39 * 6 = 234, so both gradients rise across the
        // whole picture without wrapping at 255.
        return Rgba{(x * 4) & 255, (y * 6) & 255, 160, 255};
    });
    // The one step draws the frame, so the wheel, the words and the card's picture must be set by
    // now. The card uses its picture in that first draw.
    rt.step();

    const char* keep = std::getenv("WY_SCENE_PNG");
    std::string path = keep ? keep : testing::TempDir() + "/scene.png";
    ASSERT_TRUE(save_surface_png(*r, r->application_surface(), path));
    EXPECT_TRUE(std::ifstream(path).good());
    SurfaceId app = r->application_surface();
    EXPECT_TRUE(near(pixel(app, 900, 80), {255, 255, 0, 255}));         // the sun
    EXPECT_TRUE(near(pixel(app, 200, 560), {90, 170, 70, 255}));        // the ground
    // The card's centre shows the picture's pixel near (30, 20), which is (30 * 4, 20 * 6, 160) =
    // (120, 120, 160). The wider tolerance leaves room for the fivefold stretch and the turn. Had
    // the sky been drawn over the card, the band there would read (150, 186, 230).
    EXPECT_TRUE(near(pixel(app, 620, 200), {120, 120, 160, 255}, 10));  // the card picture
    // The message is evaluated when the check fails, and then the log has an entry, so log[0] is
    // not read from an empty vector.
    EXPECT_TRUE(log.empty()) << log[0];
}

}  // namespace
}  // namespace wy::gl::test
