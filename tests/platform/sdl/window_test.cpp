// The window on SDL's offscreen driver: its OpenGL ES context, and the shown frame put on it the
// right way up.
#include "platform/sdl/window.h"

#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "platform/gl/gl.h"
#include "platform/sdl/sdl_device.h"

namespace wy::sdl {
namespace {

TEST(Window, PresentsTheShownFrameTopRowAtTheTop) {
    std::string error;
    // 320 x 180 has the same 16:9 shape as the 1024 x 576 room, so the room's top half should fill
    // the window's top half.
    auto window = Window::open("workyard test", 320, 180, error);
    ASSERT_TRUE(window) << error;
    EXPECT_NE(window->context().description().find("OpenGL ES"), std::string::npos);
    auto r = gl::GlRenderer::create(error);
    ASSERT_TRUE(r) << error;
    // The size in pixels can differ from the size asked for, so the steps below work from these
    // values.
    int w = window->pixel_width(), h = window->pixel_height();
    ASSERT_GT(w, 0);
    r->set_display_size(w, h);
    r->begin_frame(View{});
    r->draw_rectangle(0, 0, 1024, 288, c_red, 1, false);  // the room's top half
    r->begin_post_draw();
    r->end_frame();
    r->present(w, h);
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);  // the window's own framebuffer, bottom row first
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    auto red_at = [&](int row_from_top) {
        // Stored rows run from the bottom, so the row is flipped. At 320 x 180 pixels, row 45 from
        // the top is stored row 134, and its middle pixel starts at byte (134 * 320 + 160) * 4 =
        // 172160.
        std::size_t i = (static_cast<std::size_t>(h - 1 - row_from_top) * w + w / 2) * 4;
        // Green must be low too, or white would pass as red.
        return px[i] > 200 && px[i + 1] < 50;
    };
    EXPECT_TRUE(red_at(h / 4));
    EXPECT_FALSE(red_at(3 * h / 4));
    window->present(*r);

    SdlDevice device(window.get());
    EXPECT_EQ(device.display_width(), w);
    EXPECT_EQ(device.display_height(), h);
    // The renderer goes while window, and with it the GL context, is still alive.
    r.reset();
}

TEST(SdlDevice, LinksGoToTheOpenerAndTheLanguageIsTwoLetters) {
    std::vector<std::string> opened;
    // Links, language and platform name need no window, so null will do here.
    SdlDevice device(nullptr, [&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(device.open_url("mailto:support@example.org"));
    EXPECT_EQ(opened, std::vector<std::string>{"mailto:support@example.org"});
    std::string lang = device.language();
    ASSERT_EQ(lang.size(), 2u);
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(lang[0])));
    EXPECT_EQ(device.platform(), "desktop");
    SdlDevice no_opener(nullptr, nullptr);
    EXPECT_FALSE(no_opener.open_url("https://example.org"));
}

}  // namespace
}  // namespace wy::sdl
