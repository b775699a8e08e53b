#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/skeleton/instance_api.h"
#include "engine/skeleton/skeleton_sprite.h"
#include "tests/engine/skeleton/skeleton_fixture.h"
#include "touch_fixture.h"

namespace wy::game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A touchable drawn by the fixture skeleton, origin at (400, 300). Its setup pose spans
// (380, 290) to (525, 310): the body around the origin, the hand 120 to the right.
class SkeletonTouch : public wy::test::SkeletonFiles {
protected:
    SkeletonTouch() {
        skeleton = skeleton_sprite_add(f.rt.renderer(), fixture_path(), 0, 0);
        pad = f.pad("skel", 400, 300);
        pad->sprite_index = skeleton;
        pad->image_speed = 0;  // holds its first pose
        journal().clear();
    }
    bool pressed_at(double x, double y) {
        journal().clear();
        f.drive.tap(x, y);
        return !journal().empty() && journal().front() == "skel:press0";
    }

    TouchFixture f;
    SpriteId skeleton = -1;
    obj_test_pad* pad = nullptr;
};

TEST_F(SkeletonTouch, PressedInsideThePoseBoundsAndMissedOutside) {
    ASSERT_GE(skeleton, 0);
    struct Case {
        double x, y;
        bool hit;
    };
    for (Case c : {Case{400, 300, true}, Case{381, 291, true}, Case{524, 309, true},
                   Case{460, 300, true},  // between body and hand, still inside the box
                   Case{378, 300, false}, Case{527, 300, false}, Case{400, 288, false},
                   Case{400, 312, false}}) {
        EXPECT_EQ(pressed_at(c.x, c.y), c.hit) << c.x << ", " << c.y;
    }
}

TEST_F(SkeletonTouch, TheHitAreaFollowsThePoseScaleAndPosition) {
    // Near the end of "action_1" the arm has turned up: the hand stands above its bone, 100
    // right of the origin, and no longer reaches 120 to the right.
    ASSERT_TRUE(skeleton_animation_set(*pad, "action_1"));
    pad->image_index = skeleton_animation_get_frames(*pad) - 1;
    EXPECT_TRUE(pressed_at(500, 279));
    EXPECT_FALSE(pressed_at(520, 300));

    ASSERT_TRUE(skeleton_animation_set(*pad, "idle"));
    pad->image_xscale = pad->image_yscale = 2;
    pad->x = 200;
    EXPECT_TRUE(pressed_at(200 + 245, 300));
    EXPECT_FALSE(pressed_at(200 + 255, 300));
    EXPECT_TRUE(pressed_at(200 - 38, 300 + 18));
}

TEST_F(SkeletonTouch, AMaskPictureTakesThePlaceOfThePose) {
    pad->mask_index = f.sprite(40, 40);  // 40 x 40 around the origin
    EXPECT_TRUE(pressed_at(415, 315));
    EXPECT_FALSE(pressed_at(500, 300));  // on the pose's hand, outside the mask
}

TEST_F(SkeletonTouch, APoseThatShowsNothingIsNeverHit) {
    ASSERT_TRUE(skeleton_attachment_set(*pad, "body", ""));
    ASSERT_TRUE(skeleton_attachment_set(*pad, "hand", ""));
    EXPECT_FALSE(pressed_at(400, 300));
    EXPECT_THAT(journal(), IsEmpty());
}

}  // namespace
}  // namespace wy::game::test
