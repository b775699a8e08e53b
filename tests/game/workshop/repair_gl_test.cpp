// The repair room drawn by OpenGL: a spot being ground shows bare metal through its reveal
// mask where the grinder has passed, and the room's pictures are saved with WY_TEST_SHOTS.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/workshop/g5_repair/spot.h"
#include "game/workshop/g5_repair/tools.h"
#include "tests/game/workshop/repair_fixture.h"
#include "tests/support/headless_gl_renderer.h"

namespace wy::game::test {
namespace {

class RepairGl : public RepairRoom {
protected:
    void SetUp() override { ASSERT_TRUE(gl.start()); }
    void TearDown() override {
        bot.reset();
        game.reset();
        gl.reset();
    }

    // The colour of the application surface at a room point (the view fills the surface).
    std::array<int, 3> pixel(double x, double y) {
        Renderer& r = rt().renderer();
        SurfaceId app = r.application_surface();
        int w = r.surface_get_width(app), h = r.surface_get_height(app);
        int px = static_cast<int>(x * w / rt().view().w);
        int py = static_cast<int>(y * h / rt().view().h);
        std::vector<std::uint8_t> rgba = r.surface_read_pixels(app);
        auto i = static_cast<std::size_t>((py * w + px) * 4);
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

    wy::test::HeadlessGlRenderer gl;
};

TEST_F(RepairGl, AGroundSpotShowsItsBareMetalAndAPaintedOneDriesAway) {
    enter_repair(0, 0, [&](GameOptions& o) { o.platform.renderer = gl.renderer(); });
    obj_g5_damage* spot = rt().all<obj_g5_damage>().front();
    bot->step(40);
    bot->shot("repair_rusty");
    std::array<int, 3> rusty = pixel(spot->rx, spot->ry);
    work_every_spot<obj_g5_grinder>(obj_g5_damage::bare);
    bot->step();
    bot->shot("repair_ground");
    std::array<int, 3> bare = pixel(spot->rx, spot->ry);
    EXPECT_NE(rusty, bare);
    work_every_spot<obj_g5_brush>(obj_g5_damage::painted);
    bot->shot("repair_painted");
    // The spot painted last still shows its fresh paint; dry paint gives way to the machine.
    obj_g5_damage* last = rt().all<obj_g5_damage>().back();
    std::array<int, 3> fresh = pixel(last->bx, last->by);
    bot->step(70);
    EXPECT_NE(pixel(last->bx, last->by), fresh);
    ASSERT_TRUE(bot->wait_until([&] { return bot->first("obj_win_end") != nullptr; }, 30 * 30));
    bot->shot("win_screen");
}

}  // namespace
}  // namespace wy::game::test
