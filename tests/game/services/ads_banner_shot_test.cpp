// The banner through a real game: the local ads service with the asset tree's placeholder
// creatives, drawn by OpenGL ES offscreen. Room 11 shows the strip at the view's top left; it
// is gone once the game has left for a room without banners.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "game/core/room_change.h"
#include "game/core/start_stage.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "platform/gl/screenshot.h"
#include "platform/net/curl_network.h"
#include "platform/services/local_ads.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/headless_gl_renderer.h"
#include "tests/support/play_bot.h"
#include "tests/support/real_time.h"

namespace wy::game::test {
namespace {

class BannerShot : public GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(gl.start()); }
    void TearDown() override {
        game.reset();
        gl.reset();
    }
    // Steps in real time (the service fetches the banner's file on its own thread) until the
    // condition holds, at most `frames` frames' worth of time.
    bool wait(const std::function<bool()>& cond, int frames) {
        return wy::test::step_in_real_time([&] { bot->step(); }, cond,
                                           std::chrono::milliseconds(frames * 1000 / Runtime::fps));
    }
    // The pixel of the application surface, red, green, blue.
    std::array<int, 3> pixel(int x, int y) {
        const SurfaceId app = gl.renderer()->application_surface();
        const std::vector<std::uint8_t> px = gl.renderer()->surface_read_pixels(app);
        const std::size_t at =
            (static_cast<std::size_t>(y) * gl.renderer()->surface_get_width(app) + x) * 4;
        return {px[at], px[at + 1], px[at + 2]};
    }
    static bool is_ad_red(const std::array<int, 3>& c) {
        return c[0] > 180 && c[1] < 100 && c[2] < 100;
    }
    // How much of the strip's mark, at its left end, is the mark's red: 0 to 1.
    double mark_share() {
        int red = 0, all = 0;
        for (int y = 14; y < 36; y += 3) {
            for (int x = 14; x < 70; x += 4, ++all) red += is_ad_red(pixel(x, y));
        }
        return static_cast<double>(red) / all;
    }

    wy::test::HeadlessGlRenderer gl;
    net::CurlNetwork ads_net;
    std::unique_ptr<services::LocalAds> ads;
    std::unique_ptr<wy::test::PlayBot> bot;
};

TEST_F(BannerShot, RoomElevenShowsTheStripAtTheTopLeftUntilLeft) {
    ads = std::make_unique<services::LocalAds>(
        ads_net, services::LocalAdsOptions{.source = std::string(WY_ASSETS_DIR) + "/sd/ads",
                                           .cache_dir = save_dir() + "/ads_cache"});
    start_game([&](GameOptions& o) {
        o.runtime.asset_dir = WY_ASSETS_DIR;
        o.platform.renderer = gl.renderer();
        o.platform.services.ads = ads.get();
    });
    bot = std::make_unique<wy::test::PlayBot>(rt());
    ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
    global.is_ads_banner = 1;
    global.ads_banner_list = {rm_g1_assemble, rm_g3_fueling};
    start_stage(0, 0);
    ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 120));
    ASSERT_TRUE(wait([&] { return ads->banner_visible(); }, 600));
    bot->step(3);
    if (const char* dir = std::getenv("WY_TEST_SHOTS"))
        wy::gl::save_surface_png(*gl.renderer(), gl.renderer()->application_surface(),
                                 std::string(dir) + "/banner_room_11.png");
    // The strip's red mark lies at its left end; the room's own picture lies beyond the strip.
    EXPECT_GT(mark_share(), 0.6);
    EXPECT_FALSE(is_ad_red(pixel(30, 80)));

    room_goto_f(rm_langsel);
    ASSERT_TRUE(bot->wait_room(rm_langsel, 120));
    bot->step(60);
    EXPECT_FALSE(ads->banner_visible());
    if (const char* dir = std::getenv("WY_TEST_SHOTS"))
        wy::gl::save_surface_png(*gl.renderer(), gl.renderer()->application_surface(),
                                 std::string(dir) + "/banner_left.png");
    EXPECT_LT(mark_share(), 0.3);
}

}  // namespace
}  // namespace wy::game::test
