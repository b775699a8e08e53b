// The house menu played by the bot: the stage carousel, its drag, run-on and snap, the taps on
// stages, and the house preview.
#include <gtest/gtest.h>

#include "game/menus/house_menu/obj_btn_game.h"
#include "game/menus/house_menu/obj_menu_carousel.h"
#include "game/menus/preview/obj_coming_preview.h"
#include "game/menus/preview/obj_menu_preview.h"
#include "game/menus/preview/obj_menu_preview_close.h"
#include "tests/game/menus/house_menu_fixture.h"

namespace wy::game::test {
namespace {

class HouseMenu : public MenuScreenTest {
protected:
    obj_menuCarousel* carousel() { return rt().first<obj_menuCarousel>(); }

    obj_btnGame* stage(int ind) {
        for (auto* b : rt().all<obj_btnGame>()) {
            if (b->ind == ind) return b;
        }
        return nullptr;
    }

    // Waits until the carousel rests, then checks it stays put for 60 frames.
    void expect_rest_at(int where) {
        obj_menuCarousel* c = carousel();
        ASSERT_TRUE(bot->wait_until([&] { return c->move_to < 0 && c->pos == where; }, 120))
            << "pos " << c->pos;
        for (int i = 0; i < 60; ++i) {
            bot->step();
            ASSERT_EQ(c->pos, where) << "frame " << i;
        }
    }
};

TEST_F(HouseMenu, EntryCentresTheStageAndShowsReachedCurrentAndVeiledStages) {
    ASSERT_NO_FATAL_FAILURE(enter(rm_menu, 0, 3, 5));
    ASSERT_EQ(rt().all<obj_btnGame>().size(), 18u);
    obj_btnGame* centre = stage(5);
    EXPECT_DOUBLE_EQ(centre->x, 512);
    EXPECT_DOUBLE_EQ(centre->y, 162);
    EXPECT_DOUBLE_EQ(centre->image_xscale, 0.8);
    EXPECT_EQ(centre->active, 1);
    for (auto* b : rt().all<obj_btnGame>()) {
        const bool on_arc = b->ind >= 1 && b->ind <= 9;
        EXPECT_EQ(b->visible, on_arc) << "stage " << b->ind;
        EXPECT_EQ(b->lock, b->ind > 3 ? 1 : 0) << "stage " << b->ind;
        EXPECT_EQ(b->current, b->ind == 3 ? 1 : 0) << "stage " << b->ind;
        if (b->ind != 5) {
            EXPECT_LT(b->image_xscale, 0.8);
        }
    }
    EXPECT_TRUE(logged("PROGRESS: 3"));
    EXPECT_EQ(global.showNext, -1);
}

TEST_F(HouseMenu, DragRunOnAndTapsMoveTheCarouselWithinItsStagesAndThenItRests) {
    ASSERT_NO_FATAL_FAILURE(enter(rm_menu, 0, 3, 5));
    obj_menuCarousel* c = carousel();
    // 250 px to the left, then held still: two stages on, snapped.
    bot->press(512, 162);
    std::vector<Point> path;
    for (int i = 1; i <= 10; ++i) path.push_back({512.0 - 25 * i, 162});
    path.push_back({262, 162});
    bot->drag(path);
    bot->release(262, 162);
    EXPECT_EQ(rt().room(), rm_menu);
    expect_rest_at(7);

    // A quick fling to the right runs on past where the finger stopped, never below stage 0.
    bot->press(512, 162);
    bot->drag({{600, 162}, {800, 162}, {1000, 162}});
    bot->release(1000, 162);
    expect_rest_at(0);
    EXPECT_GE(c->pos, 0);

    // A fling that ends moving runs on and snaps onward in the direction of travel.
    bot->press(512, 162);
    bot->drag({{487, 162}, {462, 162}});
    bot->release(462, 162);
    bot->step();
    EXPECT_GT(c->pos, 0.4);
    expect_rest_at(1);
}

TEST_F(HouseMenu, ATapOnALockedStageReturnsToTheStageToPlayAndATapOnItEntersIt) {
    ASSERT_NO_FATAL_FAILURE(enter(rm_menu, 0, 3, 5));
    // Stage 5 is ahead of the progress: back to stage 3.
    bot->tap(512, 162);
    expect_rest_at(3);
    // A tap on a side stage centres it; 12 px of movement still counts as a tap.
    obj_btnGame* side = stage(4);
    bot->press(side->x, side->y);
    bot->drag({{side->x + 12, side->y}});
    bot->release(side->x + 12, side->y);
    expect_rest_at(4);
    bot->press(512, 162);
    bot->drag({{525, 162}});
    bot->release(525, 162);
    bot->step(20);
    EXPECT_EQ(rt().room(), rm_menu);  // 13 px: a drag, no tap

    carousel()->travel_to(3);
    expect_rest_at(3);
    bot->tap(512, 162);
    EXPECT_EQ(global.cur_stage, 3);
    ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 60));
}

TEST_F(HouseMenu, ThePreviewOpensOnTheHouseAndBackClosesItBeforeLeavingForTheMap) {
    ASSERT_NO_FATAL_FAILURE(enter(rm_menu, 0, 4, 4));
    bot->tap(512, 400);
    obj_menu_preview* preview = rt().first<obj_menu_preview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(obj_menu_preview::shown_stage(), 3);
    bot->step(6);
    auto closes = rt().all<obj_menu_previewClose>();
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_NEAR(closes[0]->x, 953.6, 1e-9);
    EXPECT_NEAR(closes[0]->y, 76.4, 1e-9);
    EXPECT_TRUE(logged("after exit"));
    bot->tap(512, 400);  // a second press lands on the veil, not the house
    EXPECT_EQ(rt().all<obj_menu_preview>().size(), 0u);

    bot->tap(512, 400);
    bot->step(6);
    ASSERT_NE(rt().first<obj_menu_preview>(), nullptr);
    back_key();
    EXPECT_EQ(rt().first<obj_menu_preview>(), nullptr);
    EXPECT_TRUE(rt().all<obj_menu_previewClose>().empty());
    bot->step(20);
    EXPECT_EQ(rt().room(), rm_menu);
    back_key();
    EXPECT_TRUE(bot->wait_room(rm_menu_map, 60));
}

TEST_F(HouseMenu, WithoutProgressTheHouseTapIsReportedButOpensNothing) {
    ASSERT_NO_FATAL_FAILURE(enter(rm_menu, 2, 0, 0));
    bot->tap(512, 400);
    EXPECT_EQ(rt().first<obj_menu_preview>(), nullptr);
    bool reported = false;
    for (const auto& e : bot->analytics()) {
        reported = reported || e.dump().find("prewiev_tap") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

TEST_F(HouseMenu, AFinishedHouseOffersEveryStageWithoutArrowAndAHouseWithoutStagesGoesBack) {
    ASSERT_NO_FATAL_FAILURE(enter(rm_menu, 14, 3, 3));
    for (auto* b : rt().all<obj_btnGame>()) {
        EXPECT_EQ(b->lock, 0);
        EXPECT_EQ(b->current, 0);
        EXPECT_GE(b->x, 252);
        EXPECT_LE(b->x, 772);
    }
    EXPECT_EQ(stage(0)->x, 512);  // a stage past the last centres stage 0
    EXPECT_EQ(global.showNext, -1);

    room_goto_f(rm_menu_map);
    ASSERT_TRUE(bot->wait_room(rm_menu_map, 60));
    global.cur_house = 9;
    room_goto_f(rm_menu);
    EXPECT_TRUE(bot->wait_until(
        [&] { return rt().room() == rm_menu_map && global.room_pre == rm_menu; }, 120));
}

TEST_F(HouseMenu, AComingSoonCardOverAnOpenPreviewGoesAtOnceAndLeavesThePreviewAsItWas) {
    ASSERT_NO_FATAL_FAILURE(enter(rm_menu, 0, 4, 4));
    bot->tap(512, 400);
    bot->step(6);
    ASSERT_EQ(rt().all<obj_menu_previewClose>().size(), 1u);
    obj_btnGame* hidden = stage(0);
    hidden->mt_enable = false;
    rt().instance_create<obj_coming_preview>(512, 288);
    bot->step();
    EXPECT_EQ(rt().first<obj_coming_preview>(), nullptr);
    EXPECT_NE(rt().first<obj_menu_preview>(), nullptr);
    EXPECT_EQ(rt().all<obj_menu_previewClose>().size(), 1u);
    EXPECT_FALSE(hidden->mt_enable);

    // Alone, it freezes the screen and its closing thaws all of it.
    rt().instance_destroy(rt().first<obj_menu_preview>());
    rt().instance_create<obj_coming_preview>(512, 288);
    EXPECT_FALSE(stage(3)->mt_enable);
    bot->step(4);
    ASSERT_EQ(rt().all<obj_menu_previewClose>().size(), 1u);
    obj_menu_previewClose* close = rt().all<obj_menu_previewClose>()[0];
    bot->tap(close->x, close->y);
    bot->step(10);
    EXPECT_EQ(rt().first<obj_coming_preview>(), nullptr);
    EXPECT_TRUE(hidden->mt_enable);
    EXPECT_TRUE(stage(3)->mt_enable);
}

}  // namespace
}  // namespace wy::game::test
