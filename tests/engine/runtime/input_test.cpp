/*
 * Feeds raw events into Input and checks the per-frame state that begin_frame() makes of them.
 * Events pushed between two calls are queued, and a press and release of the same finger or key
 * are spread over two frames so that a quick tap is seen.
 */
#include <gtest/gtest.h>

#include "engine/runtime/driver.h"
#include "engine/runtime/input.h"

namespace wy {
namespace {

TEST(Input, PressAndReleaseInOneFrameArriveOnTwoFrames) {
    Input in;
    in.push({InputEvent::Kind::finger_down, 0, 10, 20});
    in.push({InputEvent::Kind::finger_up, 0, 12, 22});
    in.begin_frame();
    EXPECT_TRUE(in.finger(0).pressed);
    EXPECT_TRUE(in.finger(0).down);
    EXPECT_FALSE(in.finger(0).released);
    EXPECT_EQ(in.finger(0).x, 10);
    // The held-back release brings its own position along, so x changes from 10 to 12 only now.
    in.begin_frame();
    EXPECT_FALSE(in.finger(0).pressed);
    EXPECT_TRUE(in.finger(0).released);
    EXPECT_FALSE(in.finger(0).down);
    EXPECT_EQ(in.finger(0).x, 12);
    in.begin_frame();
    EXPECT_FALSE(in.finger(0).released);
    EXPECT_TRUE(in.idle());
}

TEST(Input, FingersAreIndependentAndFocusLossReleasesAll) {
    Input in;
    in.push({InputEvent::Kind::finger_down, 0, 1, 1});
    in.push({InputEvent::Kind::finger_down, 3, 2, 2});
    in.push({InputEvent::Kind::finger_down, 7, 2, 2});  // no such finger: ignored
    in.begin_frame();
    EXPECT_TRUE(in.finger(0).pressed && in.finger(3).pressed);
    // The move is applied before the focus loss, so finger 3 is released at its last position, 50.
    in.push({InputEvent::Kind::finger_move, 3, 50, 60});
    in.push({InputEvent::Kind::focus_lost});
    in.begin_frame();
    EXPECT_EQ(in.finger(3).x, 50);
    EXPECT_TRUE(in.finger(0).released && in.finger(3).released);
    EXPECT_FALSE(in.finger(0).down || in.finger(3).down);
}

TEST(Input, KeysHavePressAndReleaseEdges) {
    Input in;
    in.push({InputEvent::Kind::key_down, vk_backspace});
    in.push({InputEvent::Kind::key_up, vk_backspace});
    in.begin_frame();
    EXPECT_TRUE(in.key_pressed(vk_backspace));
    // The key reads as down although its key_up was already queued.
    EXPECT_TRUE(in.key_down(vk_backspace));
    in.begin_frame();
    EXPECT_TRUE(in.key_released(vk_backspace));
    EXPECT_FALSE(in.key_down(vk_backspace));
}

}  // namespace
}  // namespace wy
