// The comic on the built pictures: from the parent corner into room 4, tapped on to its last
// picture, whose three app buttons open a store page only through the parental gate.
#include <gtest/gtest.h>

#include "engine/services/url_opener.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "game/menus/comics/obj_comics_controller.h"
#include "game/menus/comics/obj_comics_enter.h"
#include "game/menus/map/obj_btn_goto_app.h"
#include "game/menus/map/promoted_apps.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

// Takes the game from start-up to the comic and works it by taps on what is drawn. enter_comic
// walks through the map and the parents' room, answer picks a right or wrong button on the gate,
// and urls gives the recorder that keeps the opened addresses. A store page may appear there only
// after a right answer.
class ComicsTest : public GameTest {
protected:
    // Returns null on failure because the fatal ASSERT macros work only in functions that return
    // void; callers must check the result before using it.
    obj_comics_controller* enter_comic() {
        write_settings("[main]\nlang=en\n");
        write_map("loaded_pack.map", {{"house", 0}, {"hospital", 0}, {"voice_en", 1}});
        start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        if (!bot->wait_room(rm_menu_map, 400)) {
            ADD_FAILURE() << "no map; room " << rt().room();
            return nullptr;
        }
        rt().room_goto(rm_parental_d);
        if (!bot->wait_room(rm_parental_d, 60)) return nullptr;
        bot->step(5);
        auto* enter = rt().first<obj_comics_enter>();
        if (!enter) return nullptr;
        bot->tap(*enter);
        if (!bot->wait_room(rm_comics, 120)) return nullptr;
        bot->step();
        return rt().first<obj_comics_controller>();
    }
    // Aims at the middle of the skeleton's current bounds and not at the instance's position, so
    // the tap lands on the picture wherever the skeleton draws it.
    void tap_centre_of(Instance& i) {
        const Rect box = skeleton_get_bounds(i);
        bot->tap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    }
    // The cast to a reference throws if the game runs with another opener, so a wrong set-up
    // cannot pass as "nothing opened".
    RecordingUrlOpener& urls() { return dynamic_cast<RecordingUrlOpener&>(rt().services().urls()); }
    obj_capt_btn* answer(bool right) {
        obj_captcha* gate = rt().first<obj_captcha>();
        if (!gate) return nullptr;
        for (Instance* b : bot->find("obj_capt_btn")) {
            auto* a = static_cast<obj_capt_btn*>(b);
            // With right true this picks the button whose ind equals the gate's ar3, with right
            // false the first one that differs.
            if ((a->ind == gate->ar3) == right) return a;
        }
        return nullptr;
    }

    std::unique_ptr<wy::test::PlayBot> bot;
};

TEST_F(ComicsTest, TapsLeadToTheAppButtonsWhichOpenTheStoreOnlyThroughTheGate) {
    obj_comics_controller* comic = enter_comic();
    ASSERT_NE(comic, nullptr);
    EXPECT_EQ(skeleton_animation_get(*comic), "action_0");
    EXPECT_FALSE(comic->mt_enable);  // no touch for the first 3.5 s
    // 110 frames at 30 a second are about 3.7 s, just past the 3.5 s without touch; an earlier tap
    // would be ignored.
    bot->step(110);
    tap_centre_of(*comic);
    EXPECT_EQ(skeleton_animation_get(*comic), "action_0_");
    // 95 frames, a little over the 90 that 3 s take.
    bot->step(95);  // the touch is back 3 s after a tap
    tap_centre_of(*comic);
    EXPECT_EQ(skeleton_animation_get(*comic), "action_1_");  // straight on from the passage
    ASSERT_TRUE(bot->wait_until([&] { return rt().all<obj_btn_goto_app>().size() == 3; }, 200));
    EXPECT_EQ(skeleton_animation_get(*comic), "action_2_bg");
    auto buttons = rt().all<obj_btn_goto_app>();
    // The buttons stand in another order than the list: they show entries 1, 2 and 0, so the last
    // button belongs to the first app.
    EXPECT_EQ(buttons[0]->bundle, promoted_apps()[1].bundle);
    EXPECT_EQ(buttons[1]->bundle, promoted_apps()[2].bundle);
    EXPECT_EQ(buttons[2]->bundle, promoted_apps()[0].bundle);
    EXPECT_EQ(skeleton_animation_get(*buttons[2]), "action_2_2");

    // Each button answers a tap on its own picture with the gate; a wrong answer opens nothing.
    for (obj_btn_goto_app* b : buttons) {
        tap_centre_of(*b);
        bot->step(2);
        ASSERT_NE(rt().first<obj_captcha>(), nullptr) << b->bundle;
        // The gate keeps the id of the button that opened it, which ties the answer to the right
        // app.
        EXPECT_EQ(rt().first<obj_captcha>()->cb_obj, b->id);
        obj_capt_btn* wrong = answer(false);
        ASSERT_NE(wrong, nullptr);
        bot->tap(*wrong);
        // The answer takes effect once the button's bounce has ended, hence the wait of its full
        // length and two frames more.
        bot->step(obj_btn::bounce_frames + 2);
        EXPECT_EQ(rt().first<obj_captcha>(), nullptr);
    }
    // Three wrong answers, one for each button, have left the recorder empty and the comic still
    // open.
    EXPECT_TRUE(urls().opened.empty());
    EXPECT_EQ(rt().room(), rm_comics);

    // The button pointers are still good here because the room has not changed since they were
    // read.
    tap_centre_of(*buttons[2]);
    bot->step(2);
    obj_capt_btn* right = answer(true);
    ASSERT_NE(right, nullptr);
    bot->tap(*right);
    bot->step(obj_btn::bounce_frames + 2);
    ASSERT_EQ(urls().opened.size(), 1u);
    // The third button carries entry 0 of the list, so that bundle must be in the address.
    EXPECT_EQ(urls().opened[0], "store:details?id=" + promoted_apps()[0].bundle);
    // A right answer also ends the comic and returns to the map.
    EXPECT_TRUE(bot->wait_room(rm_menu_map, 60));
    EXPECT_EQ(rt().first<obj_comics_controller>(), nullptr);
}

TEST_F(ComicsTest, BackLeavesForTheMap) {
    ASSERT_NE(enter_comic(), nullptr);
    rt().input().push({InputEvent::Kind::key_down, 8});
    // A frame passes between press and release, so the game sees the key held before it goes up.
    bot->step();
    rt().input().push({InputEvent::Kind::key_up, 8});
    EXPECT_TRUE(bot->wait_room(rm_menu_map, 60));
}

}  // namespace
}  // namespace wy::game::test
