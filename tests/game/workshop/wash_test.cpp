// The wash room played by the bot on the built asset tree: foam, brush and water in order
// with their reports, then the drive-off; a machine that covers no grid point; and a press on
// the water column while the first tutorial's hint carries it; the hint hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/workshop/g2_wash/brush.h"
#include "game/workshop/g2_wash/foam_gun.h"
#include "game/workshop/g2_wash/hand.h"
#include "game/workshop/g2_wash/sample_grid.h"
#include "game/workshop/g2_wash/wash_state.h"
#include "game/workshop/g2_wash/water.h"
#include "game/workshop/stage_route.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/headless_gl_renderer.h"
#include "tests/support/play_bot.h"
#include "tests/support/stage_player.h"

namespace wy::game::test {
namespace {

class Wash : public GameTest {
protected:
    void TearDown() override {
        bot.reset();
        game.reset();
        gl.reset();
    }

    // Enters room 16 directly at the house and stage, as the building room would.
    void enter(int house, int stage, bool on_gl, bool tutorial = false) {
        if (on_gl) {
            ASSERT_TRUE(gl.start());
        }
        start_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            if (on_gl) o.platform.renderer = gl.renderer();
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
        global.cur_house = house;
        global.cur_stage = stage;
        global.first_tutor = tutorial ? 1 : 0;
        if (tutorial) {  // the tutorial house is on the map only while it is played
            global.buildings_order_list.push_back(13);
            global.include_build.push_back(1);
        }
        room_goto_f(rm_g2_wash);
        ASSERT_TRUE(bot->wait_room(rm_g2_wash, 120));
        ASSERT_TRUE(bot->wait_until([&] { return wash_state() != nullptr; }, 30));
    }

    obj_g2_foamgun* gun() { return rt().first<obj_g2_foamgun>(); }
    obj_g2_brush* brush() { return rt().first<obj_g2_brush>(); }
    obj_g2_water_figater* water() { return rt().first<obj_g2_water_figater>(); }

    // Sweeps the gun's nozzle row by row over the machine's picture until the gun is busy.
    void foam_the_machine() {
        obj_g2_foamgun* g = gun();
        ASSERT_TRUE(bot->wait_until([&] { return g->mt_enable; }, 30));
        obj_g2_bubleholder* w = wash_state();
        double fx = g->x, fy = g->y;
        bot->press(fx, fy);
        ASSERT_TRUE(g->md);
        double left = w->pic_left(), top = w->pic_top();
        double right = left + w->pic_width(), bottom = top + w->pic_height();
        for (double ny = top; ny <= bottom && !g->busy; ny += 40) {
            for (double nx = right + 60; nx >= left && !g->busy; nx -= 30) {
                fx = nx - obj_g2_foamgun::nozzle_dx;
                fy = ny - obj_g2_foamgun::nozzle_dy;
                bot->drag({{fx, fy}});
            }
        }
        EXPECT_TRUE(g->busy);
        bot->release(fx, fy);
    }

    // Drags a tool held at (x, y) horizontally to `to` in steps.
    void drag_to(double& x, double y, double to) {
        double step = to > x ? 15 : -15;
        while ((step > 0 && x < to) || (step < 0 && x > to)) {
            x = step > 0 ? std::min(to, x + step) : std::max(to, x + step);
            bot->drag({{x, y}});
        }
    }

    bool reported(const std::string& step) const {
        for (const auto& e : analytics()) {
            if (e.dump().find("\"" + step + "\"") != std::string::npos) return true;
        }
        return false;
    }

    wy::test::HeadlessGlRenderer gl;
    std::unique_ptr<wy::test::PlayBot> bot;
};

TEST_F(Wash, TheBotWashesHouseZeroStageOneInThreePhasesAndTheMachineDrivesOff) {
    ASSERT_EQ(stage_route(0, 1), StageRoute::race_wash);
    enter(0, 1, true);
    obj_g2_bubleholder* w = wash_state();
    ASSERT_GT(w->hit.count(), 20);
    ASSERT_GT(w->soap.count(), 5);

    foam_the_machine();
    ASSERT_TRUE(bot->wait_until([&] { return gun() == nullptr; }, 120)) << "the gun flies off";
    EXPECT_GT(w->hit.share(w->hit_prog), 0.8);

    obj_g2_brush* b = brush();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(bot->wait_until([&] { return b->rolling && !b->busy && !b->flying(); }, 120));
    double bx = b->x;
    bot->press(bx, b->y);
    ASSERT_TRUE(b->md);
    drag_to(bx, b->y, obj_g2_brush::maxx);
    EXPECT_EQ(b->stage, 1) << "scrubbed past 85 %";
    drag_to(bx, b->y, obj_g2_brush::minx);
    bot->release(bx, b->y);
    ASSERT_TRUE(bot->wait_until([&] { return water() != nullptr; }, 400)) << "the brush is done";

    obj_g2_water_figater* c = water();
    ASSERT_TRUE(bot->wait_until([&] { return c->running && !c->move_in; }, 120));
    double cx = c->x;
    bot->press(cx, c->y);
    ASSERT_TRUE(c->md);
    drag_to(cx, c->y, obj_g2_water_figater::maxx);
    EXPECT_EQ(c->stage, 1);
    EXPECT_EQ(w->stage, 3);
    drag_to(cx, c->y, obj_g2_water_figater::minx);
    bot->release(cx, c->y);
    ASSERT_TRUE(bot->wait_until([&] { return logged("END_LEVEL"); }, 30 * 30));

    for (const char* step : {"start_soap", "succes_soap", "start_brush", "success_brush",
                             "start_water", "success_water"})
        EXPECT_TRUE(reported(step)) << step;
}

TEST(WashGrid, ACountOfZeroIsDoneAndOtherCountsShareTheirProgress) {
    SampleGrid none(0, 0, 240, 120, 24, 0, [](double, double) { return false; });
    EXPECT_EQ(none.count(), 0);
    EXPECT_GT(none.share(0), 0.96);
    SampleGrid half(0, 0, 240, 120, 24, 0, [](double x, double) { return x < 120; });
    EXPECT_EQ(half.columns(), 10);
    EXPECT_EQ(half.rows(), 5);
    EXPECT_EQ(half.count(), 25);
    EXPECT_DOUBLE_EQ(half.share(5), 0.2);
    EXPECT_EQ(half.state(9, 0), SampleGrid::off_machine);
    // The front at a tool's x, clamped to the grid.
    struct Case {
        double x;
        int front;
    };
    for (Case k : {Case{-50, 0}, Case{0, 0}, Case{35, 1}, Case{120, 5}, Case{900, 10}})
        EXPECT_EQ(half.front(k.x, 1024), k.front) << k.x;
}

// A machine wider than the brush's and the water's travel (its grid runs past both ends of
// it): each end of the travel reaches that edge of the grid, so the wash can be finished.
TEST_F(Wash, AMachineWiderThanTheToolsTravelIsWashedToTheEnd) {
    enter(1, 8, false);
    const obj_g2_bubleholder* w = wash_state();
    EXPECT_LT(w->soap.left() + w->soap.step() / 2, obj_g2_brush::minx);
    EXPECT_GT(w->soap.right() - w->soap.step(), obj_g2_brush::maxx);
    wy::test::StagePlayer(*bot).play_wash();
    EXPECT_NE(rt().room(), rm_g2_wash);
}

// The gun stops at the view's edge while the finger goes on: lifted there, off the gun, the
// finger still lets go of it, and the gun is done once most of the machine is foamed.
TEST_F(Wash, TheGunLetGoOffItselfIsReleased) {
    enter(0, 1, false);
    obj_g2_foamgun* g = gun();
    ASSERT_TRUE(bot->wait_until([&] { return g->mt_enable; }, 30));
    bot->press(g->x, g->y);
    ASSERT_TRUE(g->md);
    bot->drag({{g->x + 400, g->y}, {1020, g->y}});
    bot->release(1020, g->y);
    EXPECT_FALSE(g->md);
    foam_the_machine();
    EXPECT_TRUE(bot->wait_until([&] { return gun() == nullptr; }, 120)) << "the gun flies off";
}

// A machine whose picture covers no grid point still goes through every phase.
TEST_F(Wash, AWashStateWithEmptyGridsLetsEveryToolFinish) {
    enter(0, 1, false);
    obj_g2_bubleholder* w = wash_state();
    w->setup(-1);
    ASSERT_EQ(w->hit.count(), 0);
    ASSERT_EQ(w->soap.count(), 0);
    obj_g2_foamgun* g = gun();
    g->md = true;
    w->foam_check(*g);
    EXPECT_TRUE(g->fin);
    obj_g2_brush* b = brush();
    EXPECT_TRUE(b->move_in) << "the brush is called in without a foam hit";
    EXPECT_TRUE(b->rolling);
    w->brush_scrub(b->x);
    EXPECT_EQ(b->stage, 1);
    b->mcnt = 0;  // ready
    w->brush_clear(b->x);
    EXPECT_TRUE(b->flying() || b->move_out) << "its passes are over";
}

TEST_F(Wash, APressDuringTheTutorialHintFlightTakesTheColumnOnce) {
    global.first_run_for_tutorial = 1;
    enter(13, 0, false, true);
    obj_g2_bubleholder* w = wash_state();
    EXPECT_EQ(w->stage, 2);
    ASSERT_TRUE(bot->wait_until([&] { return gun() == nullptr; }, 5)) << "no foam in the tutorial";
    ASSERT_TRUE(bot->wait_until([&] { return water() != nullptr; }, 600));
    obj_g2_water_figater* c = water();
    ASSERT_TRUE(bot->wait_until([&] { return c->running && !c->move_in; }, 120));

    c->start_hint_flight(c->x + 180);
    EXPECT_TRUE(c->tutor_path);
    bot->step(3);
    double at = c->x;
    bot->press(at, c->y);
    EXPECT_TRUE(c->md);
    EXPECT_FALSE(c->tutor_path) << "the press ends the hint's flight";
    bot->step(20);
    EXPECT_TRUE(c->md);
    EXPECT_DOUBLE_EQ(c->x, at) << "the column stays under the finger";
    bot->release(at, c->y);
    bot->press(at, c->y);
    bot->release(at, c->y);
    int starts = 0;
    for (const auto& e : analytics()) {
        if (e["event"] == "first_step_1session" &&
            e.dump().find("\"wash_start\"") != std::string::npos)
            ++starts;
    }
    EXPECT_EQ(starts, 1);
}

// The hint hand of each phase aims 180 to the machine's side of its tool; in the tutorial it
// carries the water column there, which reports the hint once.
TEST_F(Wash, TheHintHandAimsBesideEachToolAndCarriesTheTutorialColumn) {
    enter(0, 0, false);
    ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_g2_hand>() != nullptr; }, 600));
    obj_g2_hand* hand = rt().first<obj_g2_hand>();
    obj_g2_foamgun* g = gun();
    ASSERT_NE(g, nullptr) << "the first hint is the foam gun's";
    EXPECT_DOUBLE_EQ(hand->x, g->x);
    EXPECT_DOUBLE_EQ(hand->y, g->y - 30);
    EXPECT_FALSE(hand->tutorial_wash);
    game.reset();
    bot.reset();

    global.first_run_for_tutorial = 1;
    enter(13, 0, false, true);
    ASSERT_TRUE(bot->wait_until([&] { return water() != nullptr; }, 600));
    obj_g2_water_figater* c = water();
    ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_g2_hand>() != nullptr; }, 900));
    hand = rt().first<obj_g2_hand>();
    double from = c->x;
    EXPECT_DOUBLE_EQ(hand->tx, from + 180) << "the machine stands to the column's right";
    EXPECT_DOUBLE_EQ(hand->ty, c->y);
    EXPECT_TRUE(hand->tutorial_wash);
    ASSERT_TRUE(bot->wait_until([&] { return c->tutor_path; }, obj_g2_hand::wait_frames + 2));
    ASSERT_TRUE(bot->wait_until([&] { return !c->tutor_path; }, 60));
    EXPECT_DOUBLE_EQ(c->x, from + 230) << "the column flies 50 past the hand's target";
    EXPECT_DOUBLE_EQ(hand->x, c->x);
    int hints = 0;
    for (const auto& e : analytics()) {
        if (e.dump().find("\"hint_wash\"") != std::string::npos) ++hints;
    }
    EXPECT_EQ(hints, 1);
}

}  // namespace
}  // namespace wy::game::test
