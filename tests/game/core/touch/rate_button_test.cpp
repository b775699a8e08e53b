/*
 * Follows a tap on the rate button through to the device's list of opened pages. Outside
 * rm_parental_d the tap brings up a gate with answer buttons, and the page opens after the right
 * answer; inside that room it opens at once. Rate and answer buttons act at the end of their
 * bounce, so each tap is followed by a wait.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "game/core/touch/obj_btn_rate.h"
#include "touch_fixture.h"

namespace wy::game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct RateFixture : TouchFixture {
    // The base constructor resets the global state, so sprites and the page address are set
    // afterwards. The first room listed is the one the runtime starts in, here outside the parent
    // corner.
    RateFixture() : TouchFixture({rm_menu_map, rm_parental_d}) {
        global.sprites["spr_big_frame"] = sprite(800, 500);
        global.sprites["spr_capt_btn"] = sprite(100, 80);
        named_sprite("spr_btnClose", 60, 60);
        named_sprite("qib_numb", 40, 40, 3);
        named_sprite("spr_btnRate", 120, 120, 2);
        global.store_page_url = "https://store.test/workyard";
    }
    obj_btnRate* button() { return rt.instance_create<obj_btnRate>(150, 450); }
    // Taps the button and waits out its bounce.
    void tap_button(obj_btnRate* b) {
        drive.tap(b->x, b->y);
        drive.step(obj_btn::bounce_frames);
    }
    // An answer is right when its ind equals the gate's ar3; comparing that with the argument taps
    // the first right or the first wrong button. It returns after one tap, as the gate closes on
    // an answer.
    void answer(bool right) {
        obj_captcha* g = rt.first<obj_captcha>();
        ASSERT_NE(g, nullptr);
        for (auto* a : rt.all<obj_capt_btn>()) {
            if ((a->ind == g->ar3) == right) {
                drive.tap(a->x, a->y);
                drive.step(obj_btn::bounce_frames);
                return;
            }
        }
    }
};

TEST(RateButton, OutsideTheParentCornerOpensTheStorePageOnlyAfterTheGateIsSolved) {
    RateFixture f;
    auto* b = f.button();
    f.tap_button(b);
    EXPECT_THAT(f.device.opened_urls, IsEmpty());
    ASSERT_NE(f.rt.first<obj_captcha>(), nullptr);

    f.answer(false);
    EXPECT_EQ(f.rt.first<obj_captcha>(), nullptr);
    EXPECT_THAT(f.device.opened_urls, IsEmpty());

    // The wrong answer closed the gate, so a new tap is needed to bring up another.
    f.tap_button(b);
    f.answer(true);
    EXPECT_THAT(f.device.opened_urls, ElementsAre("https://store.test/workyard"));
}

TEST(RateButton, InTheParentCornerOpensTheStorePageAtOnce) {
    RateFixture f;
    f.rt.room_goto(rm_parental_d);
    f.drive.step();
    f.tap_button(f.button());
    EXPECT_EQ(f.rt.first<obj_captcha>(), nullptr);
    EXPECT_THAT(f.device.opened_urls, ElementsAre("https://store.test/workyard"));
}

TEST(RateButton, ShowsTheRussianFrameInRussianAndRemovesItselfOnIos) {
    for (const char* lang : {"en", "ru"}) {
        RateFixture f;
        global.current_mod = lang;
        auto* b = f.button();
        EXPECT_EQ(b->image_index, std::string(lang) == "ru" ? 1 : 0) << lang;
        // The picture has two frames; three steps show that it stays on the one for the language
        // and does not animate.
        f.drive.step(3);
        EXPECT_EQ(b->image_index, std::string(lang) == "ru" ? 1 : 0) << lang;
    }
    RateFixture f;
    global.ios = 1;
    auto* b = f.button();
    EXPECT_FALSE(b->alive());
}

}  // namespace
}  // namespace wy::game::test
