// The play bot on a GL-rendered whole game: with WY_TEST_SHOTS set it saves a picture of each
// room it reaches, and the picture shows what the room drew (the splash of the start room).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/core/state/room_table.h"
#include "platform/gl/image.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/headless_gl_renderer.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

class BotShots : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.start());
        shots = save_dir() + "/../shots";
        ::setenv("WY_TEST_SHOTS", shots.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("WY_TEST_SHOTS");
        game.reset();
        gl.reset();
    }

    wy::test::HeadlessGlRenderer gl;
    std::string shots;
};

TEST_F(BotShots, SavesAPictureOfEachRoomItReaches) {
    start_game([&](GameOptions& o) {
        o.runtime.asset_dir = WY_ASSETS_DIR;
        o.platform.renderer = gl.renderer();
    });
    wy::test::PlayBot bot(rt());
    ASSERT_TRUE(bot.wait_room(rm_langsel, 300));
    bot.step(10);

    // One picture per room reached, named after it.
    std::map<std::string, std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shots)) {
        const std::string name = entry.path().filename().string();
        for (const char* room : {"rm_start", "rm_langsel"}) {
            if (name.find(room) != std::string::npos) pictures[room] = entry.path();
        }
    }
    ASSERT_EQ(pictures.size(), 2u) << "pictures under " << shots;
    // The splash is in the start room's picture: not one flat colour.
    std::string error;
    std::optional<wy::gl::Image> image = wy::gl::load_image(pictures["rm_start"].string(), error);
    ASSERT_TRUE(image) << error;
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < image->rgba.size(); i += 4 * 97) {
        colours.insert(image->rgba[i] | image->rgba[i + 1] << 8 | image->rgba[i + 2] << 16);
    }
    EXPECT_GE(colours.size(), 3u);
}

}  // namespace
}  // namespace wy::game::test
