// Three building stages of one house, one after the other, drawn by OpenGL: each finished
// scene shows the house of the stage before with its new part added. With WY_TEST_SHOTS set,
// every finished scene is saved as a picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/hint_hand.h"
#include "game/workshop/g4_building/control.h"
#include "game/workshop/g4_building/entity.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/headless_gl_renderer.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

constexpr int house = 0;
constexpr int first_stage = 1;

// Which pixels of the frame the house covers.
using Mask = std::vector<bool>;

class HouseGrowthGl : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.start());
        start_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            o.platform.renderer = gl.renderer();
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
    }
    void TearDown() override {
        bot.reset();
        game.reset();
        gl.reset();
    }

    static obj_g4_entity* control_layer() {
        for (obj_g4_entity* e : Runtime::current().all<obj_g4_entity>()) {
            if (e->control) return e;
        }
        return nullptr;
    }

    // Builds the stage's scene by taps up to its last frame. The scene is kept there instead
    // of handing on to the next room, so that it can be looked at.
    void build(int stage) {
        global.cur_house = house;
        global.cur_stage = stage;
        // From one building scene to the next the room starts again: wait for the new scene.
        const InstanceId before = g4_control() ? g4_control()->id : noone;
        room_goto_s(rm_g4_building);
        ASSERT_TRUE(bot->wait_until(
            [&] {
                return rt().room() == rm_g4_building && g4_control() &&
                       g4_control()->id != before && control_layer();
            },
            150))
            << stage;
        g4_control()->trig_count = 1 << 20;
        obj_g4_entity* layer = control_layer();
        // It waits on its first action while the build voice plays: finished is once its last
        // action has played and stopped.
        bool played = false;
        auto finished = [&] {
            played = played || layer->image_speed != 0;
            return played && layer->stage >= layer->steps.max_action && layer->image_speed == 0;
        };
        for (int frames = 0; frames < 90 * 30 && !finished(); ++frames) {
            if (!layer->do_click &&
                skeleton_animation_get(*layer).find("idle_") != std::string::npos)
                bot->tap(512, 288);
            else
                bot->step();
        }
        ASSERT_TRUE(finished()) << "stage " << stage << " did not finish";
        rt().instance_destroy(object_of<obj_g4_hand>());
        g4_control()->alarm[obj_g4_control::hint_alarm] = -1;
        bot->step(5);
    }

    std::vector<std::uint8_t> frame() {
        bot->step();
        Renderer& r = rt().renderer();
        return r.surface_read_pixels(r.application_surface());
    }

    // The house alone, on a grid of room points two units apart: the building layers drawn
    // with the machine taken out, against the frame with no scene layer at all. The view moves
    // with the stage on wide displays, so the frame is read through it.
    Mask house_mask() {
        std::vector<obj_g4_entity*> layers = rt().all<obj_g4_entity>();
        skeleton_attachment_set(*control_layer(), "machine", "");
        for (obj_g4_entity* l : layers) l->visible = l->staged;
        const std::vector<std::uint8_t> house_only = frame();
        for (obj_g4_entity* l : layers) l->visible = false;
        const std::vector<std::uint8_t> empty = frame();
        Renderer& r = rt().renderer();
        const SurfaceId app = r.application_surface();
        const int w = r.surface_get_width(app), h = r.surface_get_height(app);
        const View& v = rt().view();
        Mask m;
        for (int y = 0; y < grid_h; ++y) {
            for (int x = 0; x < grid_w; ++x) {
                const int px = static_cast<int>((2 * x - v.x) * w / v.w);
                const int py = static_cast<int>((2 * y - v.y) * h / v.h);
                int diff = 0;
                if (px >= 0 && py >= 0 && px < w && py < h) {
                    const auto i = static_cast<std::size_t>((py * w + px) * 4);
                    for (std::size_t c = 0; c < 3; ++c)
                        diff += std::abs(int(house_only[i + c]) - int(empty[i + c]));
                }
                m.push_back(diff > 24);
            }
        }
        return m;
    }

    static constexpr int grid_w = 512, grid_h = 288;

    wy::test::HeadlessGlRenderer gl;
    std::unique_ptr<wy::test::PlayBot> bot;
};

std::size_t count(const Mask& m) {
    std::size_t n = 0;
    for (bool b : m) n += b;
    return n;
}

std::size_t overlap(const Mask& a, const Mask& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] && b[i];
    return n;
}

TEST_F(HouseGrowthGl, EachStageShowsTheHouseBeforeItWithItsNewPart) {
    std::vector<Mask> houses;
    for (int stage = first_stage; stage < first_stage + 3; ++stage) {
        build(stage);
        ASSERT_FALSE(HasFatalFailure());
        bot->shot("house_" + std::to_string(house) + "_stage_" + std::to_string(stage));
        houses.push_back(house_mask());
    }
    const std::size_t frame_pixels = houses.front().size();
    for (std::size_t s = 0; s < houses.size(); ++s) {
        const std::size_t area = count(houses[s]);
        EXPECT_GT(area, frame_pixels / 50) << "stage " << first_stage + s << " shows no house";
        if (s == 0) continue;
        const std::size_t before = count(houses[s - 1]);
        // All of the house before still stands, and the stage added a part of some size.
        EXPECT_GE(overlap(houses[s - 1], houses[s]), before * 97 / 100)
            << "stage " << first_stage + s << " lost part of the house before it";
        EXPECT_GT(area, before + frame_pixels / 500)
            << "stage " << first_stage + s << " added nothing to the house";
    }
}

}  // namespace
}  // namespace wy::game::test
