// Render targets: surfaces, nesting, snapshots, the application surface and the shown frame.
#include "tests/platform/gl/gl_fixture.h"

namespace wy::gl::test {
namespace {

const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

using SurfaceTest = GlTest;

TEST_F(SurfaceTest, TargetsNestAndResetToThePreviousOne) {
    SurfaceId a = r->surface_create(8, 8), b = r->surface_create(8, 8);
    ASSERT_TRUE(r->surface_set_target(a));
    r->draw_clear(c_red, 1);
    ASSERT_TRUE(r->surface_set_target(b));
    // A clear stores its colour and alpha as given, without blending: full green with alpha 128.
    r->draw_clear(c_lime, 0.5);
    r->surface_reset_target();
    // The reset goes back to a, not to the application surface, so the blue square lands on a and
    // b keeps its green at (1, 1).
    r->draw_rectangle(0, 0, 4, 4, c_blue, 1, false);  // back on a
    r->surface_reset_target();
    EXPECT_TRUE(near(pixel(a, 1, 1), blue));
    EXPECT_TRUE(near(pixel(a, 6, 6), red));
    EXPECT_TRUE(near(pixel(b, 1, 1), {0, 255, 0, 128}));
    // An unknown id is refused with false.
    EXPECT_FALSE(r->surface_set_target(12345));
}

TEST_F(SurfaceTest, FreedSurfacesAreGoneAndTheApplicationSurfaceStays) {
    SurfaceId s = r->surface_create(8, 8);
    r->surface_set_target(s);
    r->surface_free(s);  // freed while it is the target: drawing goes back to the one before
    EXPECT_FALSE(r->surface_exists(s));
    EXPECT_TRUE(r->surface_read_pixels(s).empty());
    // Freeing the application surface has no effect, unlike freeing a surface made by
    // surface_create.
    r->surface_free(r->application_surface());
    EXPECT_TRUE(r->surface_exists(r->application_surface()));
    // A surface without width is refused with -1.
    EXPECT_EQ(r->surface_create(0, 8), -1);
}

TEST_F(SurfaceTest, ASnapshotEqualsTheSurfaceItCopies) {
    SurfaceId s = r->surface_create(32, 16);
    r->surface_set_target(s);
    r->draw_clear(c_black, 0);
    r->draw_rectangle(2, 2, 20, 10, c_red, 1, false);
    // The alpha of 0.6 here and 0.8 below leaves partly transparent pixels in the surface, which
    // are the ones a careless copy would change.
    r->draw_circle(24, 8, 6, c_lime, 0.6, false);
    r->draw_line(0, 15, 31, 0, 2, c_blue, c_white, 0.8);
    r->surface_reset_target();
    SpriteId shot = r->sprite_create_from_surface(s, 0, 0, 32, 16, 0, 0);
    ASSERT_GE(shot, 0);
    EXPECT_EQ(r->sprite_get_width(shot), 32);

    SurfaceId copy = r->surface_create(32, 16);
    r->surface_set_target(copy);
    // One and zero replace the target with the source. Normal blending would weigh the partly
    // transparent pixels by their alpha once more, and the byte for byte comparison would fail.
    r->set_blend_mode_ext(BlendFactor::one, BlendFactor::zero);  // copy as it is
    r->draw_sprite_ext(shot, 0, 0, 0, 1, 1, 0, c_white, 1);
    r->surface_reset_target();
    EXPECT_EQ(r->surface_read_pixels(copy), r->surface_read_pixels(s));

    // A part of it: the region's pixels, from its top-left corner.
    SpriteId part = r->sprite_create_from_surface(s, 2, 2, 4, 4, 0, 0);
    EXPECT_EQ(r->sprite_get_width(part), 4);
    // The region starts at x = 40, beyond the surface's width of 32, so no sprite is made.
    EXPECT_EQ(r->sprite_create_from_surface(s, 40, 0, 4, 4, 0, 0), -1);
}

TEST_F(SurfaceTest, ScreenSnapshotOnWhiteWithAlphaWritesOffIsOpaque) {
    // The room change's snapshot: the application surface copied onto opaque white.
    SurfaceId app = r->application_surface();
    r->surface_set_target(app);
    r->draw_clear(c_red, 0.5);
    r->surface_reset_target();
    SurfaceId shot = r->surface_create(r->surface_get_width(app), r->surface_get_height(app));
    r->surface_set_target(shot);
    r->draw_clear(c_white, 1);
    // Red at alpha 0.5 over white gives (255, 128, 128). With alpha writes off the blend cannot
    // touch the alpha of 1 from the clear, so the snapshot stays opaque.
    r->set_colour_write(true, true, true, false);
    r->draw_surface_ext(app, 0, 0, 1, 1, 0, c_white, 1);
    r->set_colour_write(true, true, true, true);
    r->surface_reset_target();
    EXPECT_TRUE(near(pixel(shot, 100, 100), {255, 128, 128, 255}));
}

TEST_F(SurfaceTest, SurfaceDrawsPartsAndTransforms) {
    SurfaceId s = r->surface_create(4, 4), t = r->surface_create(32, 32);
    r->surface_set_target(s);
    r->draw_clear(c_red, 1);
    r->draw_rectangle(2, 0, 4, 4, c_blue, 1, false);
    r->surface_reset_target();
    r->surface_set_target(t);
    r->draw_surface_ext(s, 8, 8, 2, 2, 0, c_white, 1);  // 8..16, blue from 12
    // This takes columns 2 and 3, the blue half, and puts them at columns 20 and 21. Column 22
    // must stay empty. The surface t is not cleared here, so that check also relies on a new
    // surface starting out transparent.
    r->draw_surface_part(s, 2, 0, 2, 4, 20, 0, c_white, 1);
    r->surface_reset_target();
    EXPECT_TRUE(near(pixel(t, 9, 9), red));
    EXPECT_TRUE(near(pixel(t, 14, 9), blue));
    EXPECT_TRUE(near(pixel(t, 20, 1), blue));
    EXPECT_EQ(pixel(t, 22, 1).a, 0);
}

TEST_F(SurfaceTest, RoomsDrawThroughViewZeroOntoItsPort) {
    View v;
    v.x = 100;
    v.y = 50;
    v.w = 512;
    v.h = 288;  // half the room's size onto the whole 1024 x 576 port: twice as large
    r->begin_frame(v);
    // The view's corner is taken off and the rest doubled: (110 - 100) * 2 = 20 and (120 - 100) *
    // 2 = 40, and the same for y. The square covers pixels 20..39 both ways.
    r->draw_rectangle(110, 60, 120, 70, c_red, 1, false);
    r->begin_post_draw();
    r->end_frame();
    SurfaceId app = r->application_surface();
    EXPECT_TRUE(near(pixel(app, 21, 21), red));
    EXPECT_TRUE(near(pixel(app, 39, 39), red));
    EXPECT_TRUE(near(pixel(app, 41, 30), {0, 0, 0, 255}));  // cleared to opaque black
}

TEST_F(SurfaceTest, TheShownFrameLetterboxesTheApplicationSurface) {
    r->set_display_size(800, 800);  // square display: bars above and below
    r->begin_frame(View{});
    r->draw_clear(c_red, 1);
    r->begin_post_draw();
    // Drawn after begin_post_draw, the square is placed on the display itself. It shows at (5, 5),
    // inside the upper bar, where the room's picture does not reach.
    r->draw_rectangle(0, 0, 10, 10, c_blue, 1, false);  // post-draw: display pixels
    r->end_frame();
    auto shown = r->display_pixels();
    // The lambda holds shown by reference, so after the second frame is assigned to shown it reads
    // that frame. Rows are 800 pixels of four bytes, with row 0 at the top.
    auto at = [&](int x, int y) {
        std::size_t i = (static_cast<std::size_t>(y) * 800 + x) * 4;
        return Rgba{shown[i], shown[i + 1], shown[i + 2], shown[i + 3]};
    };
    // 1024 x 576 scaled to 800 x 450, centred: rows 175..625.
    EXPECT_TRUE(near(at(400, 400), red));
    EXPECT_TRUE(near(at(400, 176), red));
    EXPECT_TRUE(near(at(400, 170), {0, 0, 0, 255}));
    EXPECT_TRUE(near(at(400, 630), {0, 0, 0, 255}));
    EXPECT_TRUE(near(at(5, 5), blue));

    // The room is still drawn in red, but the application surface is no longer copied to the
    // display, so the middle stays black.
    r->application_surface_draw_enable(false);
    r->begin_frame(View{});
    r->draw_clear(c_red, 1);
    r->begin_post_draw();
    r->end_frame();
    shown = r->display_pixels();
    EXPECT_TRUE(near(at(400, 400), {0, 0, 0, 255}));
}

TEST_F(SurfaceTest, TheApplicationSurfaceResizes) {
    r->application_surface_resize(1920, 1080);
    SurfaceId app = r->application_surface();
    EXPECT_EQ(r->surface_get_width(app), 1920);
    View v;
    // The port has to grow with the surface. The view still shows 1024 x 576 of the room, now
    // scaled by 1920 / 1024 = 1.875, so the rectangle's left edge at 1000 lands at 1875: pixel
    // 1919 is red and 1870 still black.
    v.port_w = 1920;
    v.port_h = 1080;
    r->begin_frame(v);
    r->draw_rectangle(1000, 500, 1024, 576, c_red, 1, false);
    r->begin_post_draw();
    r->end_frame();
    EXPECT_TRUE(near(pixel(app, 1919, 1079), red));
    EXPECT_TRUE(near(pixel(app, 1870, 1000), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace wy::gl::test
