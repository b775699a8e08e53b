// The exit screen over the map: the back key, the timer and the offer of other apps.
#include <gtest/gtest.h>

#include "engine/services/url_opener.h"
#include "game/core/touch/captcha.h"
#include "game/core/touch/obj_btn_close.h"
#include "game/menus/map/obj_btn_goto_app.h"
#include "game/menus/map/obj_exit.h"
#include "tests/game/menus/map_fixture.h"

namespace wy::game::test {
namespace {

// Brings the map to rest, raises the exit screen over it and judges the outcome from the live
// instances, the count of analytics events and the addresses recorded by the opener. The plain
// screen comes up through the back key or is created directly, and it either ends the game or
// times out. With dlg_on_exit set it offers apps instead: a tap on one opens a gate, and the
// answer decides whether a store address is opened.
class ExitTest : public MapTest {
protected:
    // Null comes only from open_map. The wait's result is not passed on, so after its limit of 400
    // the map is returned whatever its move is.
    obj_menu_map* settled_map() {
        obj_menu_map* map = open_map();
        if (map) bot_->wait_until([&] { return map->move == 0; }, 400);
        return map;
    }
    // A cast to a reference throws if the game runs with another opener, so a wrong set-up fails
    // the test at once.
    RecordingUrlOpener& urls() { return dynamic_cast<RecordingUrlOpener&>(rt().services().urls()); }
};

TEST_F(ExitTest, BackOpensTheScreenNineFramesLaterAndBackAgainEndsTheGame) {
    ASSERT_NE(settled_map(), nullptr);
    wy::test::PlayBot& bot = *bot_;
    int before = events_named("other_events");  // the package controller's start event
    back_key(bot);                              // the key's own frame counts as the first
    // back_key has already run one frame. With the nine frames of the test's name, 1 + 7 makes
    // eight and there is no screen yet; the single step below is the ninth.
    bot.step(obj_menu_map::exit_frames - 2);
    EXPECT_EQ(rt().first<obj_exit>(), nullptr);
    bot.step(1);
    ASSERT_NE(rt().first<obj_exit>(), nullptr);
    EXPECT_FALSE(rt().ended());
    back_key(bot);
    EXPECT_TRUE(rt().ended());
    // Compared with the count at the start: the whole way out adds exactly one event, while the
    // timed close in the next test adds none.
    EXPECT_EQ(events_named("other_events"), before + 1);
}

TEST_F(ExitTest, ThePlainScreenGoesByItselfAndASecondOneMakesNothing) {
    ASSERT_NE(settled_map(), nullptr);
    wy::test::PlayBot& bot = *bot_;
    int before = events_named("other_events");
    // Both are created before a frame runs, and the count is taken one frame later, when only one
    // may be left.
    rt().instance_create<obj_exit>(512, 288);
    rt().instance_create<obj_exit>(512, 288);
    bot.step();
    EXPECT_EQ(rt().all<obj_exit>().size(), 1u);
    bot.step(obj_exit::close_frames);
    EXPECT_EQ(rt().first<obj_exit>(), nullptr);
    EXPECT_FALSE(rt().ended());
    EXPECT_EQ(events_named("other_events"), before);
}

class OfferTest : public ExitTest {
protected:
    // Opens the dialog and taps the first app, which opens the gate.
    obj_captcha* open_gate() {
        if (!settled_map()) return nullptr;
        wy::test::PlayBot& bot = *bot_;
        // Has to be set before the back key, as it decides which form of the screen comes up.
        global.dlg_on_exit = 1;
        back_key(bot);
        bot.step(10);
        auto apps = rt().all<obj_btn_goto_app>();
        if (apps.size() != 3) return nullptr;
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer.
        EXPECT_EQ(apps[0]->bundle, promoted_apps()[0].bundle);
        bot.tap(*apps[0]);
        // The button acts once its bounce has played out; the extra frame lets the gate appear.
        bot.step(obj_btn::bounce_frames + 1);
        return rt().first<obj_captcha>();
    }
};

TEST_F(OfferTest, APassedGateOpensTheStorePageOnceAndReturnsToTheMap) {
    obj_captcha* gate = open_gate();
    wy::test::PlayBot& bot = *bot_;
    ASSERT_NE(gate, nullptr);
    EXPECT_NE(rt().first<obj_btn_close>(), nullptr);  // the map keeps the close button
    // The gate's ar3 holds the ind of the right answer, so the test picks the button by comparing
    // the two.
    for (Instance* b : bot.find("obj_capt_btn")) {
        if (static_cast<obj_capt_btn*>(b)->ind == gate->ar3) bot.tap(*b);
    }
    bot.step(obj_btn::bounce_frames + 2);
    ASSERT_EQ(urls().opened.size(), 1u);
    EXPECT_EQ(urls().opened[0], "store:details?id=" + promoted_apps()[0].bundle);
    EXPECT_EQ(rt().first<obj_exit>(), nullptr);
    EXPECT_TRUE(bot.wait_room(rm_menu_map, 60));
}

TEST_F(OfferTest, AFailedGateOpensNothingAndTheDialogStays) {
    obj_captcha* gate = open_gate();
    wy::test::PlayBot& bot = *bot_;
    ASSERT_NE(gate, nullptr);
    for (Instance* b : bot.find("obj_capt_btn")) {
        if (static_cast<obj_capt_btn*>(b)->ind != gate->ar3) {
            bot.tap(*b);
            // One wrong answer is enough to close the gate, so no further button is tapped.
            break;
        }
    }
    bot.step(obj_btn::bounce_frames + 2);
    EXPECT_EQ(rt().first<obj_captcha>(), nullptr);
    EXPECT_TRUE(urls().opened.empty());
    EXPECT_NE(rt().first<obj_exit>(), nullptr);
    EXPECT_EQ(rt().all<obj_btn_goto_app>().size(), 3u);
}

TEST_F(OfferTest, AnIdThatIsNotAPackageIdGoesIntoNoLink) {
    ASSERT_NE(open_gate(), nullptr);
    auto* app = rt().all<obj_btn_goto_app>()[0];
    // In a link the ampersand and equals sign would begin a second query parameter after id.
    app->bundle = "x&evil=1 --flag";
    app->open_app();
    EXPECT_TRUE(urls().opened.empty());
    // An empty refused list shows that the button itself turned the id down, before the opener was
    // asked.
    EXPECT_TRUE(urls().refused.empty());
}

}  // namespace
}  // namespace wy::game::test

namespace wy::game::test {
namespace {

TEST_F(OfferTest, AnUnknownAppDrawsNoIconAndKeepsItsMaskCentred) {
    ASSERT_NE(settled_map(), nullptr);
    global.dlg_on_exit = 1;
    back_key(*bot_);
    bot_->step(10);
    auto apps = rt().all<obj_btn_goto_app>();
    ASSERT_EQ(apps.size(), 3u);
    obj_btn_goto_app* app = apps[1];
    app->bundle = "com.pexmoor.unknown";
    app->sprite_index = app->spr_play = -1;  // as a button freshly made for it
    app->user_event(obj_btn_goto_app::load_icon_event);
    EXPECT_LT(app->sprite_index, 0);
    EXPECT_LT(app->spr_play, 0);
    // Without a sprite the button takes its touch area from the mask, which must therefore be set
    // even when no icon is found.
    ASSERT_GE(app->mask_index, 0);
    EXPECT_TRUE(app->contains(app->x, app->y));
    renderer.clear();
    rt().with(app->id, [&](Instance& i) { i.draw(); });
    ASSERT_EQ(renderer.sprites.size(), 1u);  // the frame alone
    EXPECT_EQ(renderer.sprites[0].sprite, app->spr_shadow);
}

}  // namespace
}  // namespace wy::game::test
