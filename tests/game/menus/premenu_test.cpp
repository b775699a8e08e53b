// The premenu's card row played by the bot: its cards, dragging and running on within its
// bounds, a still tap entering a house, the coming-soon card, and cards added at run time.
#include <gtest/gtest.h>

#include "game/menus/premenu/obj_premenu_house.h"
#include "game/menus/premenu/obj_premenu_scroll.h"
#include "game/menus/preview/obj_coming_preview.h"
#include "tests/game/menus/house_menu_fixture.h"

namespace wy::game::test {
namespace {

// The row is built from the globals, so each test picks its houses through open() and then finds
// cards by position, not by house number.
class Premenu : public MenuScreenTest {
protected:
    // The ASSERTs here only return from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop with it.
    void open(std::vector<int> order, int cur_house) {
        start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        // Startup may end on the map or on the language choice. Either will do, but the globals
        // below are set only after it, so that startup cannot overwrite them.
        ASSERT_TRUE(bot->wait_until(
            [&] { return rt().room() == rm_menu_map || rt().room() == rm_langsel; }, 300));
        global.buildings_cnt = static_cast<int>(order.size());
        global.buildings_order = std::move(order);
        global.cur_house = cur_house;
        global.current_mod = "en";  // the row shows the language button's flag
        set_progress(3, 5);
        room_goto_f(rm_premenu_cards);
        ASSERT_TRUE(bot->wait_room(rm_premenu_cards, 60));
        bot->step();
        row = rt().first<obj_premenu_scroll>();
        ASSERT_NE(row, nullptr);
    }

    // Looks the card up afresh on each call, so after an insert or removal the same position can
    // give another card. The coming-soon card is found too, at the position after the last house;
    // a position without a card gives null.
    obj_premenu_house* card(int pos) {
        for (auto* c : rt().all<obj_premenu_house>()) {
            if (c->pos == pos) return c;
        }
        return nullptr;
    }

    obj_premenu_scroll* row = nullptr;
};

// Five houses and the coming-soon card make six. Cards stand 320 px apart, so with position 3 at
// 512, position 2 is at 192 and position 0 at -448.
TEST_F(Premenu, CardsStandInOrderAroundTheCurrentHouseAndAStillTapEntersIt) {
    ASSERT_NO_FATAL_FAILURE(open({0, 1, 2, 3, 4}, 3));
    ASSERT_EQ(rt().all<obj_premenu_house>().size(), 6u);
    EXPECT_EQ(row->size, 6);
    EXPECT_NE(dynamic_cast<obj_premenu_house_soon*>(card(5)), nullptr);
    // House 3 stands at position 3: the row starts two places on.
    EXPECT_DOUBLE_EQ(card(3)->x, 512);
    EXPECT_DOUBLE_EQ(card(2)->x, 192);
    EXPECT_EQ(card(3)->house, 3);

    bot->tap(512, card(3)->y);
    EXPECT_TRUE(bot->wait_room(rm_menu, 60));
    EXPECT_EQ(global.cur_house, 3);
    // The stage comes from the progress that open() stored for house 3.
    EXPECT_EQ(global.cur_stage, 5);
}

TEST_F(Premenu, ADragMovesInStepsPastTheSlackRunsOnWithinTheBoundsAndTapsNothing) {
    ASSERT_NO_FATAL_FAILURE(open({0, 1, 2, 3, 4}, 1));
    obj_premenu_house* first = card(0);
    const double y = first->y;
    ASSERT_DOUBLE_EQ(first->x, 192);
    bot->press(512, y);
    std::vector<double> seen;
    for (int i = 1; i <= 10; ++i) {
        bot->drag({{512.0 - 3 * i, y}});
        seen.push_back(first->x);
    }
    // The finger moves 3 px a step and the row follows in steps of 6: at 3 px it still stands at
    // 192, at 6 px it goes to 186, and after 30 px it is at 162.
    EXPECT_EQ(seen, (std::vector<double>{192, 186, 186, 180, 180, 174, 174, 168, 168, 162}));
    // Flung left: at most 30 px a step, slowing to a stop, and tapping nothing.
    bot->drag({{300, y}, {100, y}});
    bot->release(100, y);
    double before = first->x;
    for (int i = 0; i < 40 && row->inr != 0; ++i) {
        bot->step();
        EXPECT_LE(before - first->x, 30);
        before = first->x;
    }
    EXPECT_EQ(row->inr, 0);
    EXPECT_EQ(rt().room(), rm_premenu_cards);
    // Dragged far either way, the row stops with the last house at the centre, and where it
    // began.
    for (int i = 0; i < 3; ++i) {
        // One pull covers 800 px, so three ask for far more than the 960 px the row may travel.
        bot->press(900, y);
        bot->drag({{500, y}, {100, y}, {100, y}});
        bot->release(100, y);
    }
    bot->step(20);
    EXPECT_DOUBLE_EQ(card(4)->x, 512);
    // With position 4 at 512, the first card is at 512 - 4 * 320 = -768, which is 192 - 960.
    EXPECT_DOUBLE_EQ(first->x, 192 - 3 * 320);
    for (int i = 0; i < 3; ++i) {
        bot->press(100, y);
        bot->drag({{500, y}, {900, y}, {900, y}});
        bot->release(900, y);
    }
    bot->step(20);
    EXPECT_DOUBLE_EQ(first->x, 192);
    EXPECT_EQ(rt().room(), rm_premenu_cards);
}

// Centring the only house would put the first card at 512, to the right of its start at 192, so
// there is no range to move in and both directions must leave it in place.
TEST_F(Premenu, WithOneHouseTheRowCannotMove) {
    ASSERT_NO_FATAL_FAILURE(open({4}, 4));
    ASSERT_EQ(row->size, 2);
    obj_premenu_house* only = card(0);
    for (double to : {100.0, 1000.0}) {
        bot->press(512, only->y);
        bot->drag({{(512 + to) / 2, only->y}, {to, only->y}});
        bot->release(to, only->y);
        bot->step(20);
        EXPECT_DOUBLE_EQ(only->x, 192);
        EXPECT_DOUBLE_EQ(card(1)->x, 512);
    }
}

TEST_F(Premenu, TheComingSoonCardOpensItsPreviewAndClosingItThawsTheRow) {
    ASSERT_NO_FATAL_FAILURE(open({0, 1}, 0));
    obj_premenu_house* soon = card(2);
    // With house 0 current the row still starts with its first card at 192, not at the centre, so
    // position 2 is at 192 + 640.
    ASSERT_DOUBLE_EQ(soon->x, 832);
    bot->tap(soon->x, soon->y);
    obj_coming_preview* preview = rt().first<obj_coming_preview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(card(0)->mt_enable);
    EXPECT_FALSE(row->mt_enable);
    EXPECT_DOUBLE_EQ(preview->image_xscale, obj_coming_preview::scale_for(global.surface_ratio));
    bot->step(5);
    back_key();
    EXPECT_EQ(rt().first<obj_coming_preview>(), nullptr);
    EXPECT_TRUE(card(0)->mt_enable);
    EXPECT_TRUE(row->mt_enable);
}

TEST_F(Premenu, CardsInsertedAndRemovedShiftTheLaterOnes) {
    ASSERT_NO_FATAL_FAILURE(open({0, 1, 2}, 1));
    // Kept as a pointer because its position changes: after the insert, card(1) would find the new
    // card.
    obj_premenu_house* second = card(1);
    Instance* added = premenu_insert_button(1, object_of<obj_premenu_house>());
    ASSERT_NE(added, nullptr);
    EXPECT_DOUBLE_EQ(added->x, 512);
    EXPECT_EQ(second->pos, 2);
    EXPECT_DOUBLE_EQ(second->x, 832);
    EXPECT_DOUBLE_EQ(second->start_x, 832);
    EXPECT_EQ(row->size, 5);
    EXPECT_EQ(premenu_remove_button(1), 1);
    EXPECT_EQ(second->pos, 1);
    EXPECT_DOUBLE_EQ(second->x, 512);
    EXPECT_EQ(row->size, 4);
    // A position without a card removes nothing and returns 0.
    EXPECT_EQ(premenu_remove_button(9), 0);
}

}  // namespace
}  // namespace wy::game::test
