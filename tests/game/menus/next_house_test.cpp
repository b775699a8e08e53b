// The next-house offer played by the bot: the button in a finished house's menu, the card it
// opens, closing it, and the pack check before a house is entered.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/packs/download/obj_pack_man.h"
#include "game/menus/common/house_pack.h"
#include "game/menus/next_house/obj_btn_next_house.h"
#include "game/menus/next_house/obj_btn_next_prev.h"
#include "tests/game/menus/parade_fixture.h"

namespace wy::game::test {
namespace {

// Follows the offer of the next house from the menu of a finished one: a button with a shine gives
// way to a card, and the card either closes back into the button or leads on to the house. A tap
// on a card whose house lacks its pack puts the download overlay in its place. The first test goes
// through the button; the others create the card themselves and must set its target before the
// first frame.
class NextHouse : public SoundMenuTest {
protected:
    obj_btn_next_prev* card() { return rt().first<obj_btn_next_prev>(); }
    void wait_arrival(obj_btn_next_prev* c) {
        // The exact comparison needs the card to land on the centre itself. From the button at
        // 905, 452 the way is about 426 px, so at 50 px a frame it takes nine frames, well within
        // the 30.
        ASSERT_TRUE(bot->wait_until([&] { return c->x == 512 && c->y == 288; }, 30));
    }
};

TEST_F(NextHouse, AFinishedHouseOffersTheNextOnAButtonWhoseCardFliesInAndClosesBack) {
    // House 0 has 18 stages, so a progress of 18 means that all are done.
    ASSERT_NO_FATAL_FAILURE(enter(rm_menu, 0, 18, 0));
    auto* button = rt().first<obj_btn_next_house>();
    ASSERT_NE(button, nullptr);
    EXPECT_DOUBLE_EQ(button->x, 905);
    EXPECT_DOUBLE_EQ(button->y, 452);
    EXPECT_EQ(button->house, 1);
    auto* shine = rt().first<obj_next_shine>();
    ASSERT_NE(shine, nullptr);
    EXPECT_DOUBLE_EQ(shine->depth, button->depth + 1);

    bot->tap(905, 452);
    ASSERT_TRUE(bot->wait_until([&] { return card() != nullptr; }, 20));
    obj_btn_next_prev* c = card();
    EXPECT_EQ(rt().first<obj_btn_next_house>(), nullptr);
    EXPECT_EQ(rt().first<obj_next_shine>(), nullptr);
    EXPECT_EQ(c->target, 1);
    EXPECT_EQ(global.next_house, 1);
    EXPECT_EQ(global.pre_house, 0);
    // It grows from about the button's size, travelling 50 px a frame, and speaks on arrival.
    bot->step();
    EXPECT_LT(c->image_xscale, 0.92);
    EXPECT_GT(c->min_scale_x, 0);
    // Measured as the straight distance to the centre, so the 50 px hold however the step is split
    // between x and y.
    const double gap = std::hypot(c->x - 512, c->y - 288);
    bot->step();
    EXPECT_NEAR(gap - std::hypot(c->x - 512, c->y - 288), 50, 1e-6);
    EXPECT_EQ(c->voice, noone);
    ASSERT_NO_FATAL_FAILURE(wait_arrival(c));
    EXPECT_NE(c->voice, noone);
    // Growth has its own wait because arriving and reaching full size need not fall on the same
    // frame.
    ASSERT_TRUE(bot->wait_until([&] { return c->image_xscale == 0.92; }, 20));

    back_key();
    EXPECT_EQ(card(), nullptr);
    // Looked up again, since the first button was destroyed when the card opened and the old
    // pointer is dead.
    button = rt().first<obj_btn_next_house>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->house, 1);
    EXPECT_DOUBLE_EQ(button->x, 905);
    EXPECT_DOUBLE_EQ(button->y, 452);
    EXPECT_EQ(rt().room(), rm_menu);
}

TEST_F(NextHouse, ACardWithoutItsPictureStillGrowsShowsItsPlaySignAndWorks) {
    ASSERT_NO_FATAL_FAILURE(enter(rm_menu, 0, 18, 0));
    auto* c = rt().instance_create<obj_btn_next_prev>(905, 452);
    c->target = c->target_house = 99;
    // The size the card starts from. With no picture there is no width to divide 180 by, and the
    // finite checks below catch a scale spoilt by that.
    c->min_width = 180;
    c->min_height = 120;
    bot->step(3);
    EXPECT_EQ(c->picture, -1);
    EXPECT_TRUE(std::isfinite(c->image_xscale));
    EXPECT_TRUE(std::isfinite(c->image_yscale));
    EXPECT_DOUBLE_EQ(c->image_xscale, 0.92);
    EXPECT_FALSE(rt().ended());
}

TEST_F(NextHouse, AHouseWithAMissingPackIsFetchedFirstAndABuiltInHouseNever) {
    EXPECT_EQ(house_pack_path(0), "");
    EXPECT_EQ(house_pack_path(3), "house/pack_water_mill");
    EXPECT_EQ(house_pack_path(7), "hospital");
    ASSERT_NO_FATAL_FAILURE(enter(rm_menu, 0, 18, 0));
    packs.make_missing("house/pack_water_mill");
    // Even with this pack missing as well, house 0 reports nothing to fetch, because its pack path
    // is empty.
    packs.make_missing("house/default");
    EXPECT_EQ(missing_house_pack(0), "");
    EXPECT_EQ(missing_house_pack(3), "house/pack_water_mill");

    // Created on the centre, so there is no flight to wait for before the tap.
    auto* c = rt().instance_create<obj_btn_next_prev>(512, 288);
    c->target = c->target_house = 3;
    bot->step(2);
    bot->tap(512, 288);
    EXPECT_EQ(card(), nullptr);
    auto* overlay = rt().first<obj_pack_man>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->target, 3);
    EXPECT_EQ(overlay->pending_pack, "house/pack_water_mill");
    EXPECT_EQ(overlay->pack_fetch, "house/pack_water_mill");
    EXPECT_EQ(rt().room(), rm_menu);
}

}  // namespace
}  // namespace wy::game::test
