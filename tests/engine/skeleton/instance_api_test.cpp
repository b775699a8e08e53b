/*
 * Tests the skeleton functions that take an instance, and how the runtime animates and draws an
 * instance whose sprite is a skeleton. The fixture starts a room, loads the skeleton and puts one
 * instance at (200, 100), so expected coordinates are the pose's box moved by that point.
 * image_index is the frame within the current animation, at 30 frames for a second of animation,
 * and a step of the runtime advances it by image_speed. Drawing is checked through the quads kept
 * by the recording renderer, which are cleared before the draw being measured.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "engine/skeleton/skeleton_sprite.h"
#include "skeleton_fixture.h"

namespace wy::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class obj_skeleton : public Instance {
    WY_OBJECT(obj_skeleton, Instance)
public:
    int ends = 0;
    std::vector<std::string> ended;  // the animation that ended, each time
    void animation_end() override {
        ++ends;
        // Read while the event runs, so a later change of animation does not alter what was noted.
        ended.push_back(skeleton_animation_get(*this));
    }
};

class SkeletonApi : public SkeletonFixture {
protected:
    SkeletonApi() {
        rt.add_room({.number = 0, .name = "rm_test"});
        rt.start(0);
        sprite = skeleton_sprite_add(renderer, fixture_path(), 0, 0);
        inst = rt.instance_create<obj_skeleton>(200, 100);
        inst->sprite_index = sprite;
    }
    // Holds the address of the renderer in the base class, which is built before this member and
    // destroyed after it.
    Runtime rt{{}, {.renderer = &renderer}};
    SpriteId sprite = -1;
    obj_skeleton* inst = nullptr;
};

TEST_F(SkeletonApi, AnimationNamesAndFrameCounts) {
    EXPECT_THAT(skeleton_animation_list(*inst), ElementsAre("idle", "action_1", "snap", "blink"));
    EXPECT_EQ(skeleton_animation_get(*inst), "idle");
    EXPECT_EQ(skeleton_animation_get_frames(*inst), 30);
    EXPECT_EQ(skeleton_animation_get_frames(*inst, "action_1"), 15);
    EXPECT_EQ(skeleton_animation_get_frames(*inst, "fly"), 0);

    // A frame other than 0, so that the restart made by the next call can be seen.
    inst->image_index = 10;
    ASSERT_TRUE(skeleton_animation_set(*inst, "action_1"));
    EXPECT_EQ(inst->image_index, 0);  // restarts
    EXPECT_EQ(skeleton_animation_get(*inst), "action_1");
    EXPECT_EQ(skeleton_animation_get_frames(*inst), 15);

    // A refused name must leave both the animation and its frame as they were. The empty name is
    // refused here too, although SkeletonInstance itself takes it for the setup pose.
    inst->image_index = 5;
    EXPECT_FALSE(skeleton_animation_set(*inst, "fly"));
    EXPECT_FALSE(skeleton_animation_set(*inst, ""));
    EXPECT_EQ(skeleton_animation_get(*inst), "action_1");
    EXPECT_EQ(inst->image_index, 5);
}

TEST_F(SkeletonApi, EndEventOnEveryPassIncludingLoops) {
    ASSERT_TRUE(skeleton_animation_set(*inst, "action_1"));  // 15 frames
    rt.step();
    rt.step();
    EXPECT_DOUBLE_EQ(inst->image_index, 2);
    // Two steps are already done, so this makes 45 in all: three passes of 15 frames, ending on
    // frame 0 again.
    for (int i = 2; i < 45; ++i) rt.step();
    EXPECT_EQ(inst->ends, 3);
    EXPECT_DOUBLE_EQ(inst->image_index, 0);

    // The frame count follows the current animation: 30 frames for "idle".
    ASSERT_TRUE(skeleton_animation_set(*inst, "idle"));
    // 29 steps reach frame 29, the last of "idle"; the thirtieth wraps to 0 and raises the event.
    for (int i = 0; i < 29; ++i) rt.step();
    EXPECT_EQ(inst->ends, 3);
    rt.step();
    EXPECT_EQ(inst->ends, 4);
    EXPECT_THAT(inst->ended, ElementsAre("action_1", "action_1", "action_1", "idle"));

    // At a fractional speed the pass takes longer.
    inst->image_speed = 0.5;
    // 30 frames at 0.5 a step take 60 steps. After 59 of them the index is 29.5, still inside the
    // pass.
    for (int i = 0; i < 59; ++i) rt.step();
    EXPECT_EQ(inst->ends, 4);
    rt.step();
    EXPECT_EQ(inst->ends, 5);
}

TEST_F(SkeletonApi, FrameSetByHandAtSpeedZeroHoldsThePose) {
    ASSERT_TRUE(skeleton_animation_set(*inst, "idle"));
    inst->image_speed = 0;
    // Frame 15 is 0.5 s, where the arm has slid 15 of its 30 px, so the right edge moves from 125
    // to 140.
    inst->image_index = 15;
    for (int i = 0; i < 40; ++i) rt.step();
    EXPECT_EQ(inst->ends, 0);
    EXPECT_DOUBLE_EQ(inst->image_index, 15);
    Rect box = skeleton_get_bounds(*inst);
    EXPECT_DOUBLE_EQ(box.right, 200 + 140);  // halfway through the slide

    inst->image_index = 7.5;  // fractions interpolate
    // Frame 7.5 is 0.25 s, a quarter of the slide: 125 + 7.5 = 132.5.
    EXPECT_DOUBLE_EQ(skeleton_get_bounds(*inst).right, 200 + 132.5);
}

TEST_F(SkeletonApi, BoundsInRoomCoordinatesWithScaleAndAngle) {
    ASSERT_TRUE(skeleton_animation_set(*inst, "idle"));
    // The negative scale swaps the sides: the box from -20 to 125 becomes -62.5 to 10, while -10
    // to 10 in height shrinks to -5 to 5.
    inst->image_xscale = -0.5;
    inst->image_yscale = 0.5;
    Rect box = skeleton_get_bounds(*inst);
    EXPECT_DOUBLE_EQ(box.left, 200 - 62.5);
    EXPECT_DOUBLE_EQ(box.right, 200 + 10);
    EXPECT_DOUBLE_EQ(box.top, 100 - 5);
    EXPECT_DOUBLE_EQ(box.bottom, 100 + 5);

    inst->image_xscale = inst->image_yscale = 1;
    // Half a turn also swaps the sides, giving -125 to 20. The comparison allows a tolerance
    // because the sine and cosine of the angle are not exact.
    inst->image_angle = 180;
    box = skeleton_get_bounds(*inst);
    EXPECT_NEAR(box.left, 200 - 125, 1e-9);
    EXPECT_NEAR(box.right, 200 + 20, 1e-9);
}

TEST_F(SkeletonApi, DrawSelfDrawsThePoseWhereTheInstanceStands) {
    ASSERT_TRUE(skeleton_animation_set(*inst, "idle"));
    inst->image_speed = 0;
    inst->image_index = 15;
    inst->image_alpha = 0.5;
    inst->image_blend = c_red;
    renderer.quads.clear();
    rt.step();  // draws through the default draw event
    ASSERT_EQ(renderer.quads.size(), 2u);
    // Corners run from the top left through the top right and bottom right to the bottom left. The
    // body is 40 x 20 about (200, 100); the hand is 10 x 10 about 200 + 100 + 15 + 20 = 335.
    EXPECT_THAT(renderer.quads[0].corners, ElementsAre(180, 90, 220, 90, 220, 110, 180, 110));
    EXPECT_THAT(renderer.quads[1].corners, ElementsAre(330, 95, 340, 95, 340, 105, 330, 105));
    EXPECT_EQ(renderer.quads[0].colour, c_red);
    EXPECT_DOUBLE_EQ(renderer.quads[0].alpha, 0.5);
}

TEST_F(SkeletonApi, SkinSlotColourAndRunTimeAttachmentChangeWhatIsDrawn) {
    SpriteId icon = renderer.add_sprite({.width = 8, .height = 8});
    ASSERT_TRUE(skeleton_skin_set(*inst, "red"));
    ASSERT_TRUE(skeleton_slot_colour_set(*inst, "body", c_lime, 1));
    // An attachment has to be created under a name before a slot can be set to that name.
    ASSERT_TRUE(skeleton_attachment_create(*inst, "c_icon", icon, 0, 0, 1, 1, 0));
    ASSERT_TRUE(skeleton_attachment_set(*inst, "hand", "c_icon"));
    renderer.quads.clear();
    inst->draw_self();
    ASSERT_EQ(renderer.quads.size(), 2u);
    EXPECT_EQ(renderer.quads[0].colour, c_lime);
    // The "red" body is declared 80 x 40, so it reaches 40 px and 20 px from (200, 100), whatever
    // the size of its picture.
    EXPECT_THAT(renderer.quads[0].corners, ElementsAre(160, 80, 240, 80, 240, 120, 160, 120));
    EXPECT_EQ(renderer.quads[1].sprite, icon);
    EXPECT_FALSE(skeleton_skin_set(*inst, "blue"));
    EXPECT_EQ(skeleton_skin_get(*inst), "red");
}

TEST_F(SkeletonApi, SkinIsKeptWhenTheInstanceShowsAnotherSkeleton) {
    // A second skeleton with the same skins but its own pictures.
    nlohmann::json j = nlohmann::json::parse(fixture_skeleton);
    // Replaces all the animations with one of 0.2 s, which makes 6 frames.
    j["animations"] = {{"boom_1", {{"duration", 0.2}}}};
    SpriteId bang = skeleton_sprite_add(renderer, write_skeleton("bang.json", j.dump()), 0, 0);
    ASSERT_GE(bang, 0);

    ASSERT_TRUE(skeleton_skin_set(*inst, "red"));
    // The skin was chosen on the first skeleton; only the sprite changes here, and the name "red"
    // has to be found again in the new data.
    inst->sprite_index = bang;
    ASSERT_TRUE(skeleton_animation_set(*inst, "boom_1"));
    EXPECT_EQ(skeleton_skin_get(*inst), "red");
    EXPECT_EQ(skeleton_animation_get_frames(*inst), 6);
    renderer.quads.clear();
    inst->draw_self();
    ASSERT_FALSE(renderer.quads.empty());
    const SkeletonData& data = *skeleton_sprite(renderer, bang)->data();
    // Both skeletons load the same files but under sprite ids of their own, so the id shows whose
    // skin was drawn. Slot 0 is the body.
    EXPECT_EQ(renderer.quads[0].sprite,
              data.skins[data.find_skin("red")].slots[0].at("body").image);
}

TEST_F(SkeletonApi, InstancesSharingASkeletonKeepTheirOwnState) {
    auto* other = rt.instance_create<obj_skeleton>(0, 0);
    // The same sprite id means the same skeleton data; animation and skin must still be separate
    // for the two instances.
    other->sprite_index = sprite;
    ASSERT_TRUE(skeleton_animation_set(*other, "blink"));
    ASSERT_TRUE(skeleton_skin_set(*other, "red"));
    EXPECT_EQ(skeleton_animation_get(*inst), "idle");
    EXPECT_EQ(skeleton_skin_get(*inst), "default");
}

TEST_F(SkeletonApi, CallsOnAnInstanceWithoutSkeletonChangeNothing) {
    SpriteId strip = renderer.add_sprite({.width = 10, .height = 10, .frames = 4});
    // An ordinary four-frame sprite, which has no skeleton behind it.
    inst->sprite_index = strip;
    EXPECT_FALSE(skeleton_animation_set(*inst, "idle"));
    EXPECT_EQ(skeleton_animation_get(*inst), "");
    EXPECT_EQ(skeleton_animation_get_frames(*inst), 0);
    EXPECT_THAT(skeleton_animation_list(*inst), IsEmpty());
    EXPECT_FALSE(skeleton_skin_set(*inst, "red"));
    EXPECT_FALSE(skeleton_slot_colour_set(*inst, "body", c_red, 1));
    EXPECT_FALSE(skeleton_attachment_set(*inst, "hand", ""));
    // Without a skeleton the box shrinks to the instance's own position.
    Rect box = skeleton_get_bounds(*inst);
    EXPECT_EQ(box.left, 200);
    EXPECT_EQ(box.right, 200);
    // A strip still animates by its own frame count.
    for (int i = 0; i < 4; ++i) rt.step();
    EXPECT_EQ(inst->ends, 1);

    // A freed skeleton sprite draws nothing and animates no more.
    inst->sprite_index = sprite;
    // The instance keeps the freed id in sprite_index, so the step below has to cope with an id
    // that no longer leads to a sprite.
    skeleton_sprite_delete(renderer, sprite);
    renderer.quads.clear();
    rt.step();
    EXPECT_TRUE(renderer.quads.empty());
}

}  // namespace
}  // namespace wy::test
