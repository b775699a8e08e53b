// The game executable run headless with --dev against the services tool's IP-location route:
// the region the tool answers picks the seasonal race house the map shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/gl/image.h"
#include "tests/support/service_processes.h"
#include "tests/tools/services/game_run_fixture.h"

namespace wy::testing {
namespace {

constexpr long long frames = 450;

// The colours of a seasonal house picture that neither the other theme nor the map's own art
// has: its wall and its roof (the grass below is the map's own).
std::vector<Rgb> own_colours(const std::string& file) {
    std::string error;
    auto im = gl::load_image(built_assets() + "/sd/map_menu/" + file, error);
    EXPECT_TRUE(im) << error;
    if (!im) return {};
    std::vector<Rgb> out;
    for (auto [fx, fy] : {std::pair{0.24, 0.6}, {0.47, 0.3}}) {
        const int x = static_cast<int>(fx * im->width), y = static_cast<int>(fy * im->height);
        const std::uint8_t* p = &im->rgba[(static_cast<std::size_t>(y) * im->width + x) * 4];
        out.push_back({p[0], p[1], p[2]});
    }
    return out;
}

int pixels_of(const gl::Image& im, const std::vector<Rgb>& colours) {
    int n = 0;
    for (int y = 0; y < im.height; ++y) {
        for (int x = 0; x < im.width; ++x) {
            n += std::any_of(colours.begin(), colours.end(),
                             [&](const Rgb& c) { return is_colour(im, x, y, c); });
        }
    }
    return n;
}

class IpLocationRunTest : public GameRunTest {};

TEST_F(IpLocationRunTest, TheRegionTheToolAnswersPicksTheSeasonalHouseOnTheMap) {
    const std::vector<Rgb> diwali = own_colours("seasonal_diwali.png");
    const std::vector<Rgb> halloween = own_colours("seasonal_helloween.png");
    struct Case {
        const char* region;  // region.txt; null: none, so the lookup fails
        int status;
        bool diwali_shown, halloween_shown;
    } cases[] = {
        {"IN", 200, true, false},
        {"US", 200, false, true},
        {nullptr, 404, false, false},
    };
    const int big = 3000;  // pixels: most of the house's wall and roof
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region ? c.region : "(no region)");
        std::filesystem::remove_all(save_);
        std::filesystem::remove_all(tool_root_);
        std::filesystem::create_directories(save_);
        std::filesystem::create_directories(tool_root_);
        write_save_at_map();
        if (c.region) serve("region.txt", c.region);
        const std::string requests = path("requests.log"), shots = path("shots");
        std::filesystem::remove(requests);
        ServicesToolProcess tool(tool_root_, {"--request-log", requests});
        ASSERT_NE(tool.port(), 0);
        ASSERT_EQ(run_game(frames, {"--dev", "--ip-location-url", tool.url("/ip_location"),
                                    "--screenshot-dir", shots, "--screenshot-every",
                                    std::to_string(frames)}),
                  0);

        EXPECT_EQ(read_lines(requests), Lines{"GET /ip_location " + std::to_string(c.status)});
        std::string error;
        char name[32];
        std::snprintf(name, sizeof(name), "/frame_%06lld.png", frames);
        const std::string shot = shots + name;
        auto screen = gl::load_image(shot, error);
        ASSERT_TRUE(screen) << error;
        EXPECT_EQ(pixels_of(*screen, diwali) > big, c.diwali_shown) << shot;
        EXPECT_EQ(pixels_of(*screen, halloween) > big, c.halloween_shown) << shot;
    }
}

}  // namespace
}  // namespace wy::testing
