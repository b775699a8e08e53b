// The A/B test groups' main menu played by the bot: play offers the house to continue with on a
// card that starts it by itself, or fetches its pack first.
#include <gtest/gtest.h>

#include "game/core/house_lists.h"
#include "game/core/packs/download/obj_pack_man.h"
#include "game/menus/ab_map/obj_menu_map_blur.h"
#include "game/menus/ab_map/obj_menu_map_blur_next_prev.h"
#include "game/menus/next_house/obj_btn_next_house.h"
#include "tests/game/menus/parade_fixture.h"

namespace wy::game::test {
namespace {

// Drives room 1 as group 2 sees it and follows one tap on play to its result. enter_group_2 sets
// the test group, rebuilds the house lists and stores the last played house and stage before it
// changes the room, so the tap works from that state. The tap at 512, 288 then leads to the card,
// to the stage itself, or to the pack overlay when the house's pack is missing. The results are
// read from the log, the sent events and the globals cur_house and cur_stage, which must match the
// house and stage the tap settled on.
class AbMap : public SoundMenuTest {
protected:
    // Room 1 for group 2, continuing the house at the stage.
    void enter_group_2(int last_house, int last_stage) {
        // A fatal failure inside a helper only leaves that helper, so the wrapper is needed to
        // stop here too; otherwise the lines below would run without a started game.
        ASSERT_NO_FATAL_FAILURE(enter(rm_menu, 0, 0, 0));
        global.current_mod = "en";  // room 1 loads the language button of the chosen language
        global.ab_test_menu = 1;
        global.ab_test_menu_group = 2;
        houses_lists_creation_func();
        // Stored after the lists are created and before the room change, so the room starts with
        // this pair already in place.
        global.last_played_house = last_house;
        global.last_played_stage = last_stage;
        room_goto_f(rm_menu_map_blur);
        ASSERT_TRUE(bot->wait_room(rm_menu_map_blur, 60));
        bot->step();
    }
    // Looks the card up afresh on each call and gives null while there is none, so it can serve as
    // a wait condition and as proof of absence.
    obj_menu_map_blur_next_prev* card() { return rt().first<obj_menu_map_blur_next_prev>(); }
};

TEST_F(AbMap, PlayOffersTheHouseAndStartsItsStageThirtyFramesAfterTheVoice) {
    ASSERT_NO_FATAL_FAILURE(enter_group_2(4, 0));
    // House 4 is both the last played and the first in the order, so the target checked below fits
    // either route to it.
    ASSERT_EQ(global.buildings_order_list.front(), 4);
    EXPECT_TRUE(sent("test_menu", {{"menu_enter", ""}}));
    bot->tap(512, 288);
    ASSERT_TRUE(bot->wait_until([&] { return card() != nullptr; }, 20));
    obj_menu_map_blur_next_prev* c = card();
    EXPECT_EQ(c->target, 4);
    EXPECT_FALSE(c->mt_enable);
    EXPECT_EQ(rt().first<obj_btn_next_house>(), nullptr);
    EXPECT_FALSE(rt().first<obj_menu_map_blur>()->track_back_key);
    // The event counts stages from one: stage 0 of this house is sent as small_bridge_1, and stage
    // 1 of house 3 further down as water_mill_2.
    EXPECT_TRUE(sent("test_menu", {{"menu_button_click", {{"small_bridge_1", "start_scheme"}}}}));

    ASSERT_TRUE(bot->wait_until([&] { return c->voice != noone; }, 20));
    ASSERT_TRUE(bot->wait_until(
        [&] { return c->alarm[obj_menu_map_blur_next_prev::start_alarm] > 0; }, 10 * 30));
    // Taken in the frame the start alarm is first seen armed. The wait after it allows 40 frames,
    // so a start a few frames late fails on the number 30 and not on a timeout.
    const long long voice_end = rt().frame();
    ASSERT_TRUE(bot->wait_until([&] { return logged("room_goto_f room=rm_g1_assemble"); }, 40));
    EXPECT_EQ(rt().frame() - voice_end, 30);
    EXPECT_EQ(global.cur_house, 4);
    EXPECT_EQ(global.cur_stage, 0);
    EXPECT_TRUE(sent("test_menu", {{"menu_button_click", {{"small_bridge_1", "end_scheme"}}}}));
}

TEST_F(AbMap, TheHouseToContinueWithStaysInTheOrderAndWithinItsStages) {
    ASSERT_NO_FATAL_FAILURE(enter_group_2(4, 0));
    // Stages run from 0, so the count itself is one past the last stage and stands for a finished
    // house.
    const int bridge_stages = get_level_nums(4);
    struct Case {
        int last_house, last_stage, house, stage;
    };
    // House 4 at stage 3 is kept. At its full count it gives way to house 2 at stage 0. House 0 at
    // 18, nothing played (-1) and house 13 all fall back to house 4 at stage 0.
    for (const Case& k : {Case{4, 3, 4, 3}, Case{4, bridge_stages, 2, 0}, Case{0, 18, 4, 0},
                          Case{-1, -1, 4, 0}, Case{13, 2, 4, 0}}) {
        SCOPED_TRACE(std::to_string(k.last_house) + "/" + std::to_string(k.last_stage));
        global.last_played_house = k.last_house;
        global.last_played_stage = k.last_stage;
        // The call also writes its choice back to the two globals, which is why each case sets
        // both again first.
        EXPECT_EQ(ab_continue_house(), k.house);
        EXPECT_EQ(global.last_played_house, k.house);
        EXPECT_EQ(global.last_played_stage, k.stage);
    }
}

TEST_F(AbMap, AHouseWithoutANameVoiceStartsAnyway) {
    ASSERT_NO_FATAL_FAILURE(enter_group_2(13, 0));
    // Has to follow enter_group_2, which creates the lists itself. Without this entry house 13
    // would be replaced by house 4, as in the 13/2 case above.
    global.buildings_order_list.insert(global.buildings_order_list.begin(), 13);
    bot->tap(512, 288);
    ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 90));
    EXPECT_EQ(global.cur_house, 13);
    EXPECT_EQ(global.cur_stage, 0);
}

TEST_F(AbMap, AMissingPackOpensTheOverlayAndItsErrorGivesTheScreenBackItsBackKey) {
    packs.make_missing("house/pack_water_mill");
    ASSERT_NO_FATAL_FAILURE(enter_group_2(3, 1));
    // Repeated after entering, so that the pack is missing at the moment of the tap.
    packs.make_missing("house/pack_water_mill");
    bot->tap(512, 288);
    ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_pack_man>() != nullptr; }, 10 * 30));
    auto* overlay = rt().first<obj_pack_man>();
    EXPECT_EQ(overlay->pending_pack, "house/pack_water_mill");
    // The download takes the card's place: the room stays, no card appears, yet end_scheme is
    // already sent.
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(rt().room(), rm_menu_map_blur);
    EXPECT_TRUE(sent("test_menu", {{"menu_button_click", {{"water_mill_2", "end_scheme"}}}}));
    packs.send_error();
    // The tap takes the back key from the screen, as the first test shows; the failed download
    // must return it or the player could not leave by it.
    ASSERT_TRUE(
        bot->wait_until([&] { return rt().first<obj_menu_map_blur>()->track_back_key; }, 60));
}

}  // namespace
}  // namespace wy::game::test
