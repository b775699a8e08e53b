// Pictures of the language screen drawn with GL: a first start offline on an Arabic and a
// Hebrew device, after a tap on an absent pack, at two display sizes. They go to WY_TEST_SHOTS
// when set (else the test's folder); each must show more than a few colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/files/fs.h"
#include "game/core/state/room_table.h"
#include "game/languages/load_dlg/obj_load_dlg.h"
#include "game/languages/screen/obj_btn_lang.h"
#include "platform/gl/image.h"
#include "platform/gl/screenshot.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/headless_gl_renderer.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

class LanguageShots : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.start());
        const char* dir = std::getenv("WY_TEST_SHOTS");
        shots = dir && *dir ? std::string(dir) : path("shots");
        files::make_directory(shots);
    }
    void TearDown() override {
        game.reset();
        gl.reset();
    }

    // The flags, then the connection-error dialog over them.
    void shoot(const std::string& language, int width, int height) {
        device.lang = language;
        device.width = width;
        device.height = height;
        gl.renderer()->set_display_size(width, height);
        packs.set_reachable(false);
        start_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            o.platform.renderer = gl.renderer();
        });
        wy::test::PlayBot bot(rt());
        ASSERT_TRUE(bot.wait_room(rm_langsel, 300));
        ASSERT_TRUE(bot.wait_until([&] { return rt().all<obj_btn_lang>().size() == 19; }, 10));
        bot.step(5);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        save("flags_" + language + "_" + size);
        obj_btn_lang* german = nullptr;
        for (obj_btn_lang* f : rt().all<obj_btn_lang>()) {
            if (f->loc == "de") german = f;
        }
        ASSERT_NE(german, nullptr);
        bot.tap(*german);
        ASSERT_TRUE(bot.wait_until([&] { return rt().first<obj_load_dlg>() != nullptr; }, 20));
        bot.step(3);
        save("dialog_" + language + "_" + size);
    }
    void save(const std::string& name) {
        const std::string file = shots + "/" + name + ".png";
        const Renderer& r = rt().renderer();
        ASSERT_TRUE(wy::gl::save_surface_png(r, r.application_surface(), file));
        std::string error;
        std::optional<wy::gl::Image> image = wy::gl::load_image(file, error);
        ASSERT_TRUE(image) << error;
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i + 3 < image->rgba.size(); i += 4 * 31) {
            colours.insert(image->rgba[i] | image->rgba[i + 1] << 8 | image->rgba[i + 2] << 16);
        }
        EXPECT_GE(colours.size(), 8u) << file;
    }

    wy::test::HeadlessGlRenderer gl;
    std::string shots;
};

TEST_F(LanguageShots, ArabicAtTheSmallDisplay) { shoot("ar", 1024, 576); }
TEST_F(LanguageShots, HebrewAtTheLargeDisplay) { shoot("he", 2048, 1536); }

}  // namespace
}  // namespace wy::game::test
