// The fixture skeleton drawn for real into a render target with the OpenGL ES renderer,
// headless, and its pixels read back.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/skeleton/skeleton_sprite.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/image.h"
#include "skeleton_fixture.h"

namespace wy::test {
namespace {

struct Pixel {
    int r, g, b, a;
};

class SkeletonGl : public SkeletonFiles {
protected:
    void SetUp() override {
        std::string error;
        {
#if defined(__SANITIZE_ADDRESS__)
            // Mesa keeps some of what it allocates while starting up and on its first draw
            // until after the leak check; the warm-up draw below gets that done here.
            __lsan::ScopedDisabler mesa_start_up;
#endif
            gl_ = gl::HeadlessGl::create(error);
            if (gl_) renderer_ = gl::GlRenderer::create(error);
            if (renderer_) warm_up();
        }
        ASSERT_TRUE(gl_ && renderer_) << error;
        solid("images/body.png", 40, 20, {255, 0, 0, 255});
        solid("images/body_red.png", 40, 20, {0, 255, 0, 255});
        solid("images/hand.png", 10, 10, {0, 0, 255, 255});
    }
    void TearDown() override {
        renderer_.reset();  // before its context
        gl_.reset();
    }

    void warm_up() {
        SpriteId dot = renderer_->sprite_from_image({1, 1, {255, 255, 255, 255}}, 1, 0, 0);
        SurfaceId target = renderer_->surface_create(4, 4);
        renderer_->surface_set_target(target);
        renderer_->draw_clear(c_black, 0);
        renderer_->draw_sprite_quad(dot, 0, {0, 0, 1, 0, 1, 1, 0, 1}, c_white, 1);
        renderer_->surface_reset_target();
        renderer_->surface_read_pixels(target);
        renderer_->surface_free(target);
        renderer_->sprite_delete(dot);
    }

    void solid(const std::string& name, int w, int h, Pixel p) {
        gl::Image image{w, h, {}};
        for (int i = 0; i < w * h; ++i) {
            image.rgba.insert(image.rgba.end(), {std::uint8_t(p.r), std::uint8_t(p.g),
                                                 std::uint8_t(p.b), std::uint8_t(p.a)});
        }
        ASSERT_TRUE(gl::save_png(path(name), image));
    }

    // Draws the pose into a fresh 256 x 128 transparent target and reads it back.
    std::vector<std::uint8_t> render(SkeletonInstance& s, const SkeletonPlacement& placement) {
        SurfaceId target = renderer_->surface_create(256, 128);
        renderer_->surface_set_target(target);
        renderer_->draw_clear(c_black, 0);
        s.draw(*renderer_, 0, placement);
        renderer_->surface_reset_target();
        auto pixels = renderer_->surface_read_pixels(target);
        renderer_->surface_free(target);
        return pixels;
    }
    // Rows come from the top.
    static Pixel at(const std::vector<std::uint8_t>& pixels, int x, int y) {
        std::size_t i = (static_cast<std::size_t>(y) * 256 + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    std::unique_ptr<gl::HeadlessGl> gl_;
    std::unique_ptr<gl::GlRenderer> renderer_;
};

TEST_F(SkeletonGl, PoseSkinAndSlotColourShowInThePixels) {
    SpriteId sprite = skeleton_sprite_add(*renderer_, fixture_path(), 0, 0);
    ASSERT_GE(sprite, 0);
    SkeletonInstance s(sprite, skeleton_sprite(*renderer_, sprite)->data());
    ASSERT_TRUE(s.set_animation(""));

    // The red body centred on (60, 40); the blue hand, half transparent, centred on (180, 40).
    auto pixels = render(s, {60, 40});
    Pixel body = at(pixels, 60, 40), hand = at(pixels, 180, 40);
    EXPECT_GT(body.r, 250);
    EXPECT_EQ(body.g, 0);
    EXPECT_GT(hand.b, hand.r);
    EXPECT_GT(hand.a, 0);
    EXPECT_LT(hand.a, 255);
    EXPECT_EQ(at(pixels, 30, 40).a, 0);   // left of the body
    EXPECT_EQ(at(pixels, 150, 40).a, 0);  // between body and hand

    // Skin "red": a green body twice the size; a yellow tint on the hand leaves blue's channel
    // at nothing.
    ASSERT_TRUE(s.set_skin("red"));
    ASSERT_TRUE(s.set_slot_colour("hand", c_yellow, 1));
    pixels = render(s, {60, 40});
    EXPECT_GT(at(pixels, 30, 40).g, 250);
    EXPECT_EQ(at(pixels, 30, 40).r, 0);
    EXPECT_EQ(at(pixels, 180, 40).b, 0);

    // Mirrored about x = 200: the hand lands left of it, at 80.
    ASSERT_TRUE(s.set_skin("default"));
    pixels = render(s, {200, 40, -1, 1});
    EXPECT_GT(at(pixels, 200, 40).r, 250);
    EXPECT_GT(at(pixels, 80, 40).a, 0);
    EXPECT_EQ(at(pixels, 120, 40).a, 0);
    skeleton_sprite_delete(*renderer_, sprite);
}

}  // namespace
}  // namespace wy::test
