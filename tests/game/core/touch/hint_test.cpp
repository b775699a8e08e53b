/*
 * Runs the hint hands and the waiting spinner frame by frame and checks what they show, when they
 * tap and when they vanish. A tutorial hand sends user event 1 to the layers, which write it to
 * the shared journal with the runtime's frame number, so the tests can check both the order and
 * the exact frame. The spinner is checked against a card beneath it, which must miss the back key
 * but still get taps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/touch/hint_hand.h"
#include "game/core/touch/obj_spinner.h"
#include "touch_fixture.h"

namespace wy::game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A building layer: journals its taps with the frame they came in.
class obj_test_layer : public Instance, public TutorialTapTarget {
    WY_OBJECT(obj_test_layer, Instance)
public:
    std::string tag;
    // The suffix records that help_click was set while the event ran, which tells a tutorial tap
    // from a plain user event.
    void user_event(int n) override {
        journal().push_back(tag + ":user" + std::to_string(n) + "@" + std::to_string(rt().frame()) +
                            (help_click ? "+help" : ""));
    }
};

struct HandFixture : TouchFixture {
    HandFixture() { named_sprite("spr_g4_hand", 80, 80, 2); }
    void layers() {
        for (const char* tag : {"back", "control"}) {
            rt.instance_create<obj_test_layer>(0, 0)->tag = tag;
        }
    }
};

TEST(HintHand, FadesInPressesLiftsAndLivesFortyFiveFrames) {
    HandFixture f;
    auto* hand = f.rt.instance_create<obj_g4_hand>(300, 300);
    // The id is kept because the pointer must not be used once the hand has removed itself.
    InstanceId id = hand->id;
    struct Seen {
        double alpha;
        double frame;
    };
    // Frame 0 is the one it was made in.
    std::map<int, Seen> expected = {{1, {0.2, 0}}, {5, {1, 0}},  {10, {1, 1}},   {29, {1, 1}},
                                    {30, {1, 0}},  {39, {1, 0}}, {40, {0.8, 0}}, {43, {0.2, 0}}};
    // The fade moves in steps of 0.2: full at frame 5, still full at 39, then 0.8 at 40 and 0.2 at
    // 43. The next step removes the hand, so with frame 0 it lives 45 frames.
    for (int frame = 1; frame <= 43; ++frame) {
        f.drive.step();
        ASSERT_TRUE(f.rt.instance_exists(id)) << frame;
        if (auto it = expected.find(frame); it != expected.end()) {
            EXPECT_NEAR(hand->image_alpha, it->second.alpha, 1e-9) << frame;
            EXPECT_EQ(hand->image_index, it->second.frame) << frame;
        }
    }
    f.drive.step();
    EXPECT_FALSE(f.rt.instance_exists(id));
}

TEST(HintHand, TheTutorialHandTapsEveryLayerOnceAtFrameThirty) {
    HandFixture f;
    f.layers();
    long long start = f.rt.frame();
    auto* first = f.rt.instance_create<obj_g4_hand>(300, 300);
    first->tutorial_help = true;
    f.drive.step(5);
    f.rt.instance_create<obj_g4_hand>(400, 300)->tutorial_help = true;
    f.rt.instance_create<obj_hand_click>(500, 300);  // the twin never taps
    f.drive.step(60);
    // The first step runs with the start frame's number, so the 30th runs at start + 29. The
    // second hand is made five steps later and taps at start + 34.
    std::string at30 = "@" + std::to_string(start + 29) + "+help";
    std::string at35 = "@" + std::to_string(start + 34) + "+help";
    EXPECT_THAT(journal(), ElementsAre("back:user1" + at30, "control:user1" + at30,
                                       "back:user1" + at35, "control:user1" + at35));
}

TEST(HintHand, AHandRemovedEarlyNeverTaps) {
    HandFixture f;
    f.layers();
    auto* hand = f.rt.instance_create<obj_g4_hand>(300, 300);
    hand->tutorial_help = true;
    // One step short of the tap at the 30th.
    f.drive.step(29);
    f.rt.instance_destroy(hand);
    f.drive.step(30);
    EXPECT_THAT(journal(), IsEmpty());
}

TEST(Spinner, TurnsAboveEverythingSwallowsTheBackKeyAndGoesAfterFifteenSeconds) {
    TouchFixture f;
    global.sprites["spr_wait_0"] = f.sprite(64, 64);
    global.sprites["spr_wait_1"] = f.sprite(64, 64);
    f.pad("card", 512, 288, -50)->track_back_key = true;
    auto* spinner = f.rt.instance_create<obj_spinner>(512, 288);
    InstanceId id = spinner->id;
    // Four above the card, the topmost visible instance: -50 - 4 = -54.
    EXPECT_EQ(spinner->depth, -54);
    f.drive.step(2);
    EXPECT_EQ(spinner->image_angle, -10);
    f.drive.key_press(vk_backspace);
    f.drive.step(2);
    EXPECT_THAT(journal(), IsEmpty());
    f.drive.tap(512, 288);  // taps reach what lies beneath
    EXPECT_THAT(journal(), ElementsAre("card:press0", "card:release", "card:release_global"));
    // Four steps and a tap of two frames have passed, so this reaches one frame short of the
    // lifetime and the next step ends it.
    f.drive.step(obj_spinner::lifetime_frames - 7);
    EXPECT_TRUE(f.rt.instance_exists(id));
    f.drive.step();
    EXPECT_FALSE(f.rt.instance_exists(id));
}

}  // namespace
}  // namespace wy::game::test
