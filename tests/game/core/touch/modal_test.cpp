/*
 * Exercises the modal layer, the sum gate built on top of it and the close button. Opening the
 * gate creates a dark layer, the gate itself, four answer buttons and a close button, stacked by
 * depth; its outcome comes back as user events on the opener, which the journal records. The tests
 * drive it by taps and the back key, then check the events and that the parts are gone together.
 * Room changes need a step before they take effect, so the tests that depend on the room step
 * first and create their instances afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "game/core/touch/modal_block.h"
#include "game/core/touch/obj_btn_close.h"
#include "touch_fixture.h"

namespace wy::game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct ModalFixture : TouchFixture {
    ModalFixture() : TouchFixture({0, rm_menu_map, rm_menu, rm_collection}) {
        global.sprites["spr_big_frame"] = sprite(800, 500);
        global.sprites["spr_capt_btn"] = sprite(100, 80);
        named_sprite("spr_btnClose", 60, 60);
        named_sprite("qib_numb", 40, 40, 3);
    }
    obj_captcha* gate() { return rt.first<obj_captcha>(); }
    // Returns the first button whose number equals the sum, or the first whose number differs,
    // depending on the flag; null if there is none.
    obj_capt_btn* answer(bool right) {
        for (auto* b : rt.all<obj_capt_btn>()) {
            if ((b->ind == gate()->ar3) == right) return b;
        }
        return nullptr;
    }
    // Counts instances by type, not by owner, so a close button or dark layer from elsewhere would
    // count as well. Zero means that nothing of the gate is left.
    int gate_parts() {
        return rt.instance_number(object_of<obj_captcha>()) +
               rt.instance_number(object_of<obj_scr_block>()) +
               rt.instance_number(object_of<obj_capt_btn>()) +
               rt.instance_number(object_of<obj_btn_close>());
    }
    // The opener: user event 14 on success, 3 on close.
    obj_test_pad* open_gate() {
        // The opener sits at depth 100, beneath the gate, and stays alive to receive the events.
        auto* opener = pad("opener", 900, 500, 100);
        captcha(opener->id, gate_passed_event, opener->id, 3);
        return opener;
    }
};

TEST(ModalBlock, LiesAboveTheTopmostVisibleInstanceAndSwallowsTouches) {
    TouchFixture f;
    auto* beneath = f.pad("beneath", 500, 300, -100);
    auto* hidden = f.pad("hidden", 500, 300, -1000);
    hidden->visible = false;  // invisible: does not count for the layer's depth
    // At depth -1000 this pad is above the layer, so it must not take touches itself or the taps
    // below would not test the layer.
    hidden->mt_enable = false;
    f.rt.view() = View{0, -96, 1024, 768};
    auto* owner = f.pad("owner", 900, 500, 50);
    obj_scr_block* layer = modal_block(c_black, 0, owner->id, 7);
    // The topmost visible instance is at -100, and the layer goes 4 above it. Counting the hidden
    // pad would have given -1004.
    EXPECT_EQ(layer->depth, -104);
    EXPECT_EQ(layer->y, -96);
    EXPECT_EQ(layer->height, 768);

    f.drive.tap(500, 300);
    // The layer takes its top and height from the view, here -96 to 672, so a tap at -90 still
    // lands on it.
    f.drive.tap(10, -90);  // the view's corner, outside the room
    EXPECT_THAT(journal(), ElementsAre("owner:user7", "owner:user7"));

    journal().clear();
    f.rt.instance_destroy(layer);
    f.rt.instance_destroy(hidden);
    // With the layer gone the same tap reaches the pad, which shows that the layer was what held
    // it back.
    f.drive.tap(500, 300);
    EXPECT_THAT(journal(),
                ElementsAre("beneath:press0", "beneath:release", "beneath:release_global"));
    // With nothing visible above it the layer sits at -4, its own depth 0 counting.
    beneath->depth = 500;
    EXPECT_EQ(modal_block(c_black, 0.5)->depth, -4);
}

TEST(Gate, AsksASumAndOffersItAmongFourAnswers) {
    std::set<std::string> questions;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        ModalFixture f;
        // The seed must be set before the gate opens, because the opening draws the numbers.
        f.rt.random().seed(seed);
        captcha(noone, gate_passed_event);
        obj_captcha* g = f.gate();
        ASSERT_NE(g, nullptr);
        EXPECT_GE(g->ar3, 2);
        EXPECT_LE(g->ar3, 9);
        EXPECT_GE(g->ar1, 1);
        // The sum is at most 9 and the first term at least 1; for 3 and 4 the question reads "3 +
        // 4 = ?".
        EXPECT_EQ(g->ar1 + g->ar2, g->ar3);
        EXPECT_EQ(g->q, std::to_string(g->ar1) + " + " + std::to_string(g->ar2) + " = ?");
        questions.insert(g->q);

        std::set<int> answers;
        for (int i = 0; i < obj_captcha::answer_count; ++i) {
            auto* b = static_cast<obj_capt_btn*>(f.rt.find(g->btns[static_cast<std::size_t>(i)]));
            ASSERT_NE(b, nullptr);
            // Four buttons 120 apart stand at 332, 452, 572 and 692, a row centred on 512.
            EXPECT_EQ(b->x, 332 + 120 * i);
            EXPECT_EQ(b->y, 348);
            EXPECT_EQ(b->depth, g->depth - 2);
            EXPECT_GE(b->ind, 0);
            EXPECT_LE(b->ind, 9);
            answers.insert(b->ind);
        }
        // A set drops duplicates, so a size of four proves that the answers differ from each
        // other.
        EXPECT_EQ(answers.size(), 4u);
        EXPECT_TRUE(answers.count(g->ar3));
        auto* closer = f.rt.find(g->btn_close);
        EXPECT_EQ(closer->x, 787);
        EXPECT_EQ(closer->y, 161);
        EXPECT_EQ(closer->depth, g->depth - 4);
        // Smaller depths lie on top. With the layer at -4 the gate is at -5, the answers at -7 and
        // the close button at -9.
        EXPECT_EQ(g->depth, f.rt.find(g->block)->depth - 1);
    }
    EXPECT_GT(questions.size(), 10u);  // each opening draws anew
}

TEST(Gate, TheRightAnswerFiresTheSuccessOnceAndRemovesEverythingInThatFrame) {
    ModalFixture f;
    f.open_gate();
    obj_capt_btn* right = f.answer(true);
    f.drive.tap(right->x, right->y);
    // A tap takes two frames, press and release, so the count starts at 2. The limit of 20 ends
    // the loop if the gate never closes.
    int frames = 2;
    while (f.gate() && frames < 20) {
        EXPECT_THAT(journal(), IsEmpty());
        f.drive.step();
        ++frames;
    }
    EXPECT_EQ(frames, obj_btn::bounce_frames);  // the click comes with the end of the bounce
    // The close event follows the success event, so an opener that handles both must expect the
    // close after a right answer too.
    EXPECT_THAT(journal(), ElementsAre("opener:user14", "opener:user3"));
    EXPECT_EQ(f.gate_parts(), 0);
}

struct Closer {
    const char* name;
    std::function<void(ModalFixture&)> act;
};

// GoogleTest finds this overload through the type's namespace and prints the case name instead of
// the raw bytes.
void PrintTo(const Closer& c, std::ostream* os) { *os << c.name; }

class GateClosers : public ::testing::TestWithParam<Closer> {};

// The card beneath also listens for the back key and lies under the gate, so a journal holding
// only the close event shows that neither a tap nor the key got through. The ten extra frames give
// an answer button time to finish its bounce before its click.
TEST_P(GateClosers, CloseWithoutSuccess) {
    ModalFixture f;
    f.pad("card", 512, 288, 0)->track_back_key = true;  // beneath the gate
    f.open_gate();
    GetParam().act(f);
    f.drive.step(10);
    EXPECT_THAT(journal(), ElementsAre("opener:user3"));
    EXPECT_EQ(f.gate_parts(), 0);
}

// The last argument names each case after its closer, as in CloseWithoutSuccess/DarkLayer;
// GoogleTest needs these names to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Gate, GateClosers,
    ::testing::Values(Closer{"WrongAnswer",
                             [](ModalFixture& f) {
                                 f.drive.tap(f.answer(false)->x, f.answer(false)->y);
                             }},
                      Closer{"DarkLayer", [](ModalFixture& f) { f.drive.tap(100, 500); }},
                      Closer{"CloseButton", [](ModalFixture& f) { f.drive.tap(787, 161); }},
                      Closer{"BackKey", [](ModalFixture& f) { f.drive.key_press(vk_backspace); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gate, ATapOnTheFrameIsSwallowed) {
    ModalFixture f;
    f.open_gate();
    f.drive.tap(300, 250);  // on the frame, off its buttons
    f.drive.step(10);
    EXPECT_THAT(journal(), IsEmpty());
    EXPECT_NE(f.gate(), nullptr);
}

TEST(Gate, RemovesTheCloseButtonsBeneathItOutsideTheMap) {
    for (int room : {0, int(rm_menu_map)}) {
        ModalFixture f;
        f.rt.room_goto(room);
        f.drive.step();
        // Only the id is kept, as the button may be destroyed when the gate opens.
        InstanceId card_close = f.rt.instance_create<obj_btn_close>(900, 100)->id;
        captcha(noone, gate_passed_event);
        EXPECT_EQ(f.rt.instance_exists(card_close), room == rm_menu_map) << room;
    }
}

TEST(Gate, OverAnotherModalCardInTheMenusItClosesAtOnce) {
    for (int room : {0, int(rm_menu), int(rm_menu_map)}) {
        ModalFixture f;
        f.rt.room_goto(room);
        f.drive.step();
        // This layer stands in for the other card. It has to exist before the gate is opened,
        // since the gate reacts to it while opening.
        modal_block(c_black, 0.6);
        auto* opener = f.pad("opener", 900, 500);
        captcha(opener->id, gate_passed_event, opener->id, 3);
        bool menus = room != 0;
        // No step runs in between, so in the two menu rooms the gate is already gone when captcha
        // returns, and the opener has had its one close event.
        EXPECT_EQ(f.gate() == nullptr, menus) << room;
        EXPECT_EQ(journal().size(), menus ? 1u : 0u) << room;
    }
}

// The exit screen, as far as the close button's countdown is concerned.
class obj_exit : public Instance {
    WY_OBJECT(obj_exit, Instance)
};

TEST(CloseButton, CountsDownSixtyFramesBeforeItTakesATouch) {
    ModalFixture f;
    f.rt.instance_create<obj_exit>(0, 0);
    auto* owner = f.pad("owner", 100, 500);
    auto* closer = f.rt.instance_create<obj_btn_close>(900, 100);
    closer->with_timer = true;
    closer->cb_obj = owner->id;
    closer->cb_ind = 2;
    EXPECT_EQ(closer->timer, obj_btn_close::countdown_frames);
    // The early tap uses up two frames. With a count of 60, 57 more make 59 and the button is
    // still off; the next step enables it.
    f.drive.tap(900, 100);  // before its first draw, too
    f.drive.step(obj_btn_close::countdown_frames - 3);
    EXPECT_FALSE(closer->mt_enable);
    f.drive.step();
    EXPECT_TRUE(closer->mt_enable);
    EXPECT_THAT(journal(), IsEmpty());
    f.drive.tap(900, 100);
    // The click comes only after the button's bounce, so the callback needs these further frames.
    f.drive.step(8);
    EXPECT_THAT(journal(), ElementsAre("owner:user2"));
}

// The collection card, with its frame count since it opened.
class obj_test_card : public Instance, public AnalyticsTimer {
    WY_OBJECT(obj_test_card, Instance)
};

TEST(CloseButton, ReportsTheExitFromTheCollectionUnlessAGateIsOpen) {
    for (bool gate_open : {false, true}) {
        ModalFixture f;
        f.rt.room_goto(rm_collection);
        f.drive.step();
        f.rt.instance_create<obj_test_card>(0, 0)->analytics_timer = 95;
        auto* closer = f.rt.instance_create<obj_btn_close>(900, 100);
        if (gate_open) captcha(noone, gate_passed_event);
        // Drops what the setup logged, so the searches below see only the lines written by the
        // click.
        f.rt.log().clear();
        // Sends the click event directly, so there is no bounce to wait for before the log is
        // read.
        f.rt.event_user(closer, click_event);
        EXPECT_EQ(f.rt.log().contains("exit_available_vehicle_x"), !gate_open);
        EXPECT_EQ(f.rt.log().contains("$$ collection->tutorial_4->exit_type->cls: 3"), !gate_open);
    }
}

}  // namespace
}  // namespace wy::game::test
