/*
 * Puts SkeletonInstance objects straight on the loaded data, without a Runtime, and checks the
 * boxes, pictures, colours and events they give. The data is const and shared, while animation,
 * skin, slot colours and attachments belong to the instance. No clock runs: a test sets that
 * state, then passes a frame, at 30 to the second, and a placement to bounds or draw. y grows
 * downwards, so a counter-clockwise turn lifts the arm to negative y.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/skeleton_sprite.h"
#include "skeleton_fixture.h"

namespace wy::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SkeletonPose : public SkeletonFixture {
protected:
    SkeletonPose() {
        sprite = skeleton_sprite_add(renderer, fixture_path(), 0, 0);
        data = skeleton_sprite(renderer, sprite)->data();
    }
    // The sprite id of the picture loaded from `file` in the images folder.
    SpriteId picture(const std::string& file) const {
        // Goes through the regions of all the skins, since a picture may be used by only one of
        // them, as "body_red.png" is by "red".
        for (const Skin& skin : data->skins) {
            for (const auto& regions : skin.slots) {
                for (const auto& [name, r] : regions) {
                    if (r.path == "images/" + file) return r.image;
                }
            }
        }
        // No region uses the file. Loaded sprites have ids of 0 or more, so -1 matches no drawn
        // picture.
        return -1;
    }
    std::vector<RecordingRenderer::Quad> draw(SkeletonInstance& s, double frame,
                                              const SkeletonPlacement& placement = {}) {
        // Cleared first, so that the copy returned holds the quads of this call alone.
        renderer.quads.clear();
        s.draw(renderer, frame, placement);
        return renderer.quads;
    }

    SpriteId sprite = -1;
    // Shares ownership, so the data lives at least as long as the fixture does.
    std::shared_ptr<const SkeletonData> data;
};

void expect_rect(const std::optional<Rect>& got, const Rect& want) {
    // A failed assertion leaves this function before the empty box is read; the calling test goes
    // on with its next case.
    ASSERT_TRUE(got.has_value());
    EXPECT_NEAR(got->left, want.left, 1e-9);
    EXPECT_NEAR(got->top, want.top, 1e-9);
    EXPECT_NEAR(got->right, want.right, 1e-9);
    EXPECT_NEAR(got->bottom, want.bottom, 1e-9);
}

TEST_F(SkeletonPose, BoundsFollowThePose) {
    // At 45 degrees the hand's centre is (100 + 20 cos 45, -20 sin 45) and its corners reach
    // 5 sqrt 2 = 10 cos 45 further.
    const double r45 = 10 * std::cos(M_PI / 4);
    // Boxes join the body, -20 to 20 by -10 to 10, with the hand. Turned 90 degrees, the hand is
    // centred on (100, -20), so it reaches 105 on the right and -25 at the top. Turned 45, its
    // centre lies 2 * r45 from the arm bone along both axes and its corners r45 further, which
    // gives 3 * r45, about 21.2. Frame 14.9 is just short of the stepped key at 0.5 s; frame 15 is
    // on it.
    struct Case {
        const char* animation;
        double frame;
        Rect box;
    } cases[] = {
        {"", 0, {-20, -10, 125, 10}},                           // setup pose
        {"idle", 0, {-20, -10, 125, 10}},                       // the first key is the setup pose
        {"idle", 15, {-20, -10, 140, 10}},                      // halfway: the arm 15 px further
        {"idle", 45, {-20, -10, 155, 10}},                      // past the end: the last key
        {"action_1", 15, {-20, -25, 105, 10}},                  // turned 90: the hand above
        {"action_1", 7.5, {-20, -3 * r45, 100 + 3 * r45, 10}},  // turned 45
        {"snap", 14.9, {-20, -10, 125, 10}},                    // a stepped key holds
        {"snap", 15, {-20, -25, 105, 10}},
        {"blink", 15, {-20, -10, 20, 10}},  // the hand hidden
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.frame));
        // A new instance for each case, so no state is left from the one before.
        SkeletonInstance s(sprite, data);
        ASSERT_TRUE(s.set_animation(c.animation));
        expect_rect(s.bounds(c.frame, {}), c.box);
    }
}

TEST_F(SkeletonPose, PlacementMovesScalesMirrorsAndTurnsTheBox) {
    SkeletonInstance s(sprite, data);
    s.set_animation("");
    // Placements list x, y, the two scales and the angle. The setup box is -20 to 125 by -10 to
    // 10, so doubling gives 500 - 40 = 460 to 500 + 250 = 750, and mirroring gives 375 to 520. A
    // flip in y changes nothing because the box is symmetric about the root. Turned 90 degrees,
    // the 125 points up: 300 - 125 = 175.
    struct Case {
        SkeletonPlacement placement;
        Rect box;
    } cases[] = {
        {{500, 300}, {480, 290, 625, 310}},
        {{500, 300, 2, 2}, {460, 280, 750, 320}},
        {{500, 300, -1, 1}, {375, 290, 520, 310}},  // mirrored
        {{500, 300, 1, -1}, {480, 290, 625, 310}},
        {{500, 300, 1, 1, 90}, {490, 175, 510, 320}},  // turned: the arm points up
    };
    for (const Case& c : cases) expect_rect(s.bounds(0, c.placement), c.box);
}

TEST_F(SkeletonPose, DrawsEachSlotBackToFrontWithItsPictureAndColour) {
    SkeletonInstance s(sprite, data);
    s.set_animation("");
    auto quads = draw(s, 0, {10, 20});
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].sprite, picture("body.png"));
    EXPECT_THAT(quads[0].corners, ElementsAre(-10, 10, 30, 10, 30, 30, -10, 30));
    EXPECT_EQ(quads[0].colour, c_white);
    EXPECT_DOUBLE_EQ(quads[0].alpha, 1);
    EXPECT_EQ(quads[1].sprite, picture("hand.png"));
    // The hand's centre is 10 + 100 + 20 = 130 across and 20 down, with 5 px on either side.
    EXPECT_THAT(quads[1].corners, ElementsAre(125, 15, 135, 15, 135, 25, 125, 25));
    EXPECT_NEAR(quads[1].alpha, 128 / 255.0, 1e-9);  // the slot's own alpha

    // A mirrored draw reverses the corners' order along x.
    quads = draw(s, 0, {0, 0, -1, 1});
    EXPECT_THAT(quads[0].corners, ElementsAre(20, -10, -20, -10, -20, 10, 20, 10));
}

TEST_F(SkeletonPose, SkinSwapsPicturesAndFallsBackToTheDefault) {
    SkeletonInstance s(sprite, data);
    s.set_animation("");
    ASSERT_TRUE(s.set_skin("red"));
    EXPECT_EQ(s.skin(), "red");
    auto quads = draw(s, 0);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].sprite, picture("body_red.png"));
    EXPECT_THAT(quads[0].corners, ElementsAre(-40, -20, 40, -20, 40, 20, -40, 20));  // its size
    EXPECT_EQ(quads[1].sprite, picture("hand.png"));  // "red" has no hand: the default's

    // An unknown skin is refused and the current one stays.
    EXPECT_FALSE(s.set_skin("blue"));
    EXPECT_EQ(s.skin(), "red");
    ASSERT_TRUE(s.set_skin("default"));
    EXPECT_EQ(draw(s, 0)[0].sprite, picture("body.png"));
}

TEST_F(SkeletonPose, SlotColourTintsOverTheAnimatedColourAndTheInstanceColour) {
    SkeletonInstance s(sprite, data);
    ASSERT_TRUE(s.set_animation("blink"));
    // Green and blue fall from 255 to 0 by frame 15, so at 7.5 they are 127.5, which rounds to
    // 128.
    EXPECT_EQ(draw(s, 7.5)[1].colour, make_colour_rgb(255, 128, 128));  // halfway to red

    ASSERT_TRUE(s.set_slot_colour("hand", c_yellow, 0.5));
    ASSERT_TRUE(s.set_slot_colour("body", make_colour_rgb(0, 0, 255), 1));
    // The three colours multiply channel by channel. For the hand, white times yellow times (255,
    // 128, 255) gives (255, 128, 0). Its alpha is 1 * 0.5 * 0.5: the colour key at frame 0
    // replaces the slot's setup alpha of 128 / 255 and is not multiplied with it.
    auto quads = draw(s, 0, {0, 0, 1, 1, 0, make_colour_rgb(255, 128, 255), 0.5});
    EXPECT_EQ(quads[0].colour, make_colour_rgb(0, 0, 255));
    EXPECT_EQ(quads[1].colour, make_colour_rgb(255, 128, 0));
    EXPECT_NEAR(quads[1].alpha, 0.5 * 0.5, 1e-9);
    EXPECT_FALSE(s.set_slot_colour("tail", c_red, 1));

    // A fully transparent slot is neither drawn nor measured.
    s.set_slot_colour("hand", c_white, 0);
    EXPECT_EQ(draw(s, 0).size(), 1u);
    expect_rect(s.bounds(0, {}), {-20, -10, 20, 10});
}

TEST_F(SkeletonPose, AttachmentTimelineAndAttachmentsSetByHand) {
    SkeletonInstance s(sprite, data);
    ASSERT_TRUE(s.set_animation("blink"));
    EXPECT_EQ(draw(s, 14).size(), 2u);
    EXPECT_EQ(draw(s, 15).size(), 1u);  // keyed empty from 0.5 s

    ASSERT_TRUE(s.set_animation(""));
    // An empty name takes the attachment off and counts as success, unlike a name the slot does
    // not know.
    ASSERT_TRUE(s.set_attachment("hand", ""));
    EXPECT_EQ(draw(s, 0).size(), 1u);
    EXPECT_FALSE(s.set_attachment("hand", "body"));  // no skin has it for this slot
    EXPECT_FALSE(s.set_attachment("tail", "hand"));
    ASSERT_TRUE(s.set_attachment("hand", "hand"));
    EXPECT_EQ(draw(s, 0).size(), 2u);
}

TEST_F(SkeletonPose, AttachmentFromAPictureLoadedAtRunTime) {
    // Twice the size, the picture is 100 x 60 and its origin lies 10 px from its left edge, so it
    // spans 90 to 190 across and 0 to 60 down. The hand region's own offset of 20 px plays no
    // part, as the new attachment brings its own offset of 0.
    SpriteId icon = renderer.add_sprite({.width = 50, .height = 30, .xorig = 5, .yorig = 0});
    SkeletonInstance s(sprite, data);
    s.set_animation("");
    EXPECT_FALSE(s.set_attachment("hand", "c_icon"));  // not made yet
    ASSERT_TRUE(s.create_attachment(renderer, "c_icon", icon, 0, 0, 2, 2, 0));
    ASSERT_TRUE(s.set_attachment("hand", "c_icon"));
    auto quads = draw(s, 0);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[1].sprite, icon);
    // The picture's origin (5, 0) sits on the arm bone at (100, 0), twice the size.
    EXPECT_THAT(quads[1].corners, ElementsAre(90, 0, 190, 0, 190, 60, 90, 60));
    // No sprite has this id, so there is nothing to make an attachment from.
    EXPECT_FALSE(s.create_attachment(renderer, "gone", 9999, 0, 0, 1, 1, 0));
}

TEST_F(SkeletonPose, EventsBetweenFrames) {
    SkeletonInstance s(sprite, data);
    ASSERT_TRUE(s.set_animation("idle"));
    // The event at 0.5 s falls on frame 15. It counts when the range ends there but not when the
    // range starts there, so ranges that follow one another report it once.
    EXPECT_THAT(s.events_between(0, 15), ElementsAre("step"));
    EXPECT_THAT(s.events_between(15, 29), IsEmpty());
    EXPECT_THAT(s.events_between(14, 14.5), IsEmpty());
}

TEST_F(SkeletonPose, SetupPoseAndUnknownAnimation) {
    SkeletonInstance s(sprite, data);
    EXPECT_EQ(s.animation(), "idle");  // starts on the first animation
    EXPECT_EQ(s.frame_count(), 30);
    EXPECT_FALSE(s.set_animation("fly"));
    EXPECT_EQ(s.animation(), "idle");
    // The empty name stands for the setup pose and is accepted although no animation is called
    // that; it counts as a single frame.
    ASSERT_TRUE(s.set_animation(""));
    EXPECT_EQ(s.frame_count(), 1);
}

}  // namespace
}  // namespace wy::test
