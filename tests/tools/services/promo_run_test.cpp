// The game executable run headless against the services tool as its cross-promotion host (and
// its remote configuration, which switches the billboards on): the house map asks the
// promotion route, keeps the list, fetches the icons one at a time and shows them on the
// character and both billboards; a second run with the same list downloads nothing.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/protected_map.h"
#include "platform/gl/image.h"
#include "tests/support/service_processes.h"
#include "tests/tools/services/game_run_fixture.h"

namespace wy::testing {
namespace {

namespace fs = std::filesystem;
using Rgb = std::array<std::uint8_t, 3>;

const std::string promo_route = "GET /get_promo.php?name=com.pexmoor.workyard 200";
const std::string store = "https://store.pexmoor.example/details?id=";
// Colours no map art uses, so a screenshot shows where a served icon is drawn.
constexpr Rgb icon_a = {250, 0, 250};
constexpr Rgb icon_b = {0, 250, 120};
constexpr int shot_every = 10;
constexpr int entrance_frames = 30;

bool is_colour(const gl::Image& im, int x, int y, const Rgb& c) {
    const std::uint8_t* p = &im.rgba[(static_cast<std::size_t>(y) * im.width + x) * 4];
    for (int i = 0; i < 3; ++i) {
        if (std::abs(p[i] - c[i]) > 4) return false;
    }
    return true;
}

// The separate patches of colour `c` of at least `min_pixels` pixels.
int patches_of(const gl::Image& im, const Rgb& c, int min_pixels) {
    constexpr std::pair<int, int> steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::vector<bool> seen(static_cast<std::size_t>(im.width) * im.height, false);
    int patches = 0;
    for (int start = 0; start < im.width * im.height; ++start) {
        if (seen[start] || !is_colour(im, start % im.width, start / im.width, c)) continue;
        int size = 0;
        std::vector<int> open = {start};
        seen[start] = true;
        while (!open.empty()) {
            int at = open.back();
            open.pop_back();
            ++size;
            int x = at % im.width, y = at / im.width;
            for (auto [dx, dy] : steps) {
                int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= im.width || ny >= im.height) continue;
                int next = ny * im.width + nx;
                if (seen[next] || !is_colour(im, nx, ny, c)) continue;
                seen[next] = true;
                open.push_back(next);
            }
        }
        patches += size >= min_pixels;
    }
    return patches;
}

class PromoRunTest : public GameRunTest {
protected:
    void write_icon(const std::string& name, const Rgb& c) const {
        gl::Image im{256, 256, {}};
        for (int i = 0; i < 256 * 256; ++i) im.rgba.insert(im.rgba.end(), {c[0], c[1], c[2], 255});
        fs::create_directories(tool_root_ + "/icons");
        ASSERT_TRUE(gl::save_png(tool_root_ + "/icons/" + name, im));
    }
    // Two promoted apps with their icons, and the billboards switched on.
    void serve_promotion(const ServicesToolProcess& tool) const {
        nlohmann::json list = {
            {"sec", 5},
            {"pause", 1},
            {"ads",
             {{{"img", tool.url("/icons/a.png")}, {"link", store + "com.pexmoor.cranes&hl=en"}},
              {{"img", tool.url("/icons/b.png")}, {"link", store + "com.pexmoor.boats&hl=en"}}}}};
        serve("promo/com.pexmoor.workyard.json", list.dump());
        serve("remote_config.json", R"({"static_promo_enable":1})");
        write_icon("a.png", icon_a);
        write_icon("b.png", icon_b);
    }
    int run_against(const ServicesToolProcess& tool, long long frames) {
        return run_game(frames, {"--promo-host", tool.url(""), "--remote-config",
                                 tool.url("/remote_config.json"), "--screenshot-dir", shots_,
                                 "--screenshot-every", std::to_string(shot_every)});
    }
    // What the tool was asked since `from`, the remote configuration left out.
    Lines promo_requests(std::size_t from = 0) const {
        Lines out;
        Lines all = read_lines(requests_);
        for (std::size_t i = from; i < all.size(); ++i) {
            if (all[i].find("/remote_config.json") == std::string::npos) out.push_back(all[i]);
        }
        return out;
    }
    // The game's own lines holding one of `marks`, in order.
    Lines game_lines_with(const std::vector<std::string>& marks) const {
        Lines out;
        for (const std::string& line : read_lines(path("run.log"))) {
            for (const std::string& m : marks) {
                if (line.find(m) != std::string::npos) {
                    out.push_back(line);
                    break;
                }
            }
        }
        return out;
    }
    // The frame of the first screenshot written after `file` was last written.
    std::optional<long long> first_shot_after(const std::string& file) const {
        const fs::file_time_type written = fs::last_write_time(file);
        std::optional<long long> first;
        for (const auto& e : fs::directory_iterator(shots_)) {
            long long frame = std::stoll(e.path().stem().string().substr(6));  // frame_NNNNNN
            if (e.last_write_time() >= written && (!first || frame < *first)) first = frame;
        }
        return first;
    }
    std::string shot(long long frame) const {
        char name[32];
        std::snprintf(name, sizeof(name), "/frame_%06lld.png", frame);
        return shots_ + name;
    }

    std::string requests_ = path("requests.log");
    std::string shots_ = path("shots");
};

TEST_F(PromoRunTest, TheMapFetchesTheListAndIconsOneByOneShowsThemAndASecondRunFetchesNothing) {
    write_save_at_map();
    ServicesToolProcess tool(tool_root_, {"--request-log", requests_, "--seconds", "120"});
    ASSERT_NE(tool.port(), 0);
    serve_promotion(tool);
    ASSERT_EQ(run_against(tool, 600), 0);

    // Only the promotion route, then each icon once, in the list's order.
    Lines asked = promo_requests();
    ASSERT_GE(asked.size(), 3u) << run_log();
    for (std::size_t i = 0; i + 2 < asked.size(); ++i) EXPECT_EQ(asked[i], promo_route);
    EXPECT_EQ(asked[asked.size() - 2], "GET /icons/a.png 200");
    EXPECT_EQ(asked.back(), "GET /icons/b.png 200");
    auto kept = files::load_protected_map(save_ + "/zoppa.map");
    ASSERT_TRUE(kept && kept->contains("ads"));
    EXPECT_EQ((*kept)["ads"].size(), 2u);
    // The second icon is asked for only once the first has come.
    EXPECT_EQ(game_lines_with({"ZOPPA: downloading file", "ZOPPA: received one of the icons"}),
              (Lines{"ZOPPA: downloading file " + tool.url("/icons/a.png"),
                     "ZOPPA: received one of the icons",
                     "ZOPPA: downloading file " + tool.url("/icons/b.png"),
                     "ZOPPA: received one of the icons"}));

    // The first promotion puts the served icon on both billboards and on the character.
    const std::string last_icon = save_ + "/zoppa/icons/1.png";
    Lines assigned = game_lines_with({"Trying to assign"});
    ASSERT_GE(assigned.size(), 3u);
    EXPECT_EQ(
        Lines(assigned.begin(), assigned.begin() + 3),
        (Lines{"Trying to assign static icon " + last_icon,
               "Trying to assign static icon " + last_icon, "Trying to assign icon " + last_icon}));
    // The promotion comes 300 frames after the last icon, and the character walks in over
    // its first frames; the view at rest holds it and the first billboard (the second stands
    // further right on the map).
    ASSERT_TRUE(fs::exists(last_icon));
    auto landed = first_shot_after(last_icon);
    ASSERT_TRUE(landed);
    const std::string shown = shot(*landed + 300 + entrance_frames);
    std::string error;
    auto screen = gl::load_image(shown, error);
    ASSERT_TRUE(screen) << error;
    const int min_pixels = 1000;
    EXPECT_EQ(patches_of(*screen, icon_a, min_pixels) + patches_of(*screen, icon_b, min_pixels), 2)
        << shown;

    // The same list again: asked, found unchanged, and no icon fetched.
    const std::size_t before = read_lines(requests_).size();
    const auto icon_written = fs::last_write_time(last_icon);
    ASSERT_EQ(run_against(tool, 400), 0);
    Lines again = promo_requests(before);
    ASSERT_FALSE(again.empty());
    for (const std::string& line : again) EXPECT_EQ(line, promo_route);
    EXPECT_EQ(fs::last_write_time(last_icon), icon_written);
}

}  // namespace
}  // namespace wy::testing
