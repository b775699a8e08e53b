// The game's pose measurer on the real renderer: get_anim_dim of a skeleton whose pixels are
// known, with and without an alpha test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/skeleton/skeleton_sprite.h"
#include "game/content/measure/renderer_pose_measurer.h"
#include "tests/tools/assets/headless_gl.h"
#include "tools/assets/canvas.h"
#include "tools/assets/skeleton_writer.h"

namespace wy::assets {
namespace {

class PoseMeasurer : public HeadlessGlTest {
protected:
    // A skeleton whose "__setup" pose covers columns 100 to 900 and rows 300 to 700 of the
    // measuring surface (origin at 512, 512) with an opaque block, and rows 701 to 760 with a
    // shadow of opacity 100/255; "moved" shows the same 50 pixels further right.
    SpriteId block_skeleton() {
        const std::string dir = ::testing::TempDir() + "/pose_measurer";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(Canvas(801, 401, {200, 40, 40, 255}).save_png(dir + "/block.png"));
        EXPECT_TRUE(Canvas(801, 60, {0, 0, 0, 100}).save_png(dir + "/shadow.png"));
        Skeleton sk;
        sk.bones = {{"root"}, {"body", "root"}};
        // Region centres in surface pixels less the origin.
        sk.slots = {{"shadow", "body", "shadow.png", 500.5 - 512, 731 - 512},
                    {"block", "body", "block.png", 500.5 - 512, 500.5 - 512}};
        SkAnimation moved{"moved", 1, {{"body", {}, {{0, 50, 0}}, {}}}, {}};
        sk.animations = {{"__setup", 0, {}, {}}, moved};
        std::ofstream(dir + "/block.json") << skeleton_json(sk, 1);
        std::string error;
        const SpriteId sprite = skeleton_sprite_add(*renderer, dir + "/block.json", 0, 0, &error);
        EXPECT_GE(sprite, 0) << error;
        return sprite;
    }
};

TEST_F(PoseMeasurer, MeasuresTheVisibleBoxAroundTheOrigin) {
    const SpriteId sprite = block_skeleton();
    game::RendererPoseMeasurer measurer(*renderer);
    // The opaque block alone: the box of the example in the dimension rows' description.
    EXPECT_EQ(game::get_anim_dim(measurer, sprite, "__setup", 120),
              (game::AnimDim{800, 400, 412, 212, -412, 388, -212, 188}));
    // Without a reference the faint shadow counts.
    EXPECT_EQ(game::get_anim_dim(measurer, sprite, "__setup"),
              (game::AnimDim{800, 460, 412, 212, -412, 388, -212, 248}));
    // Frame 0 of the named animation is measured.
    EXPECT_EQ(game::get_anim_dim(measurer, sprite, "moved", 120),
              (game::AnimDim{800, 400, 362, 212, -362, 438, -212, 188}));
    skeleton_sprite_delete(*renderer, sprite);
}

TEST_F(PoseMeasurer, APictureOrANothingMeasuresNoPose) {
    game::RendererPoseMeasurer measurer(*renderer);
    const std::string file = ::testing::TempDir() + "/pose_measurer_picture.png";
    ASSERT_TRUE(Canvas(40, 40, {0, 0, 0, 255}).save_png(file));
    const SpriteId picture = renderer->sprite_add(file, 1, 20, 20);
    ASSERT_GE(picture, 0);
    EXPECT_FALSE(measurer.measure_pose(picture, "__setup", 1024, 512, 512, 0));
    EXPECT_EQ(game::get_anim_dim(measurer, picture, "__setup"), game::AnimDim{});
    EXPECT_EQ(game::get_anim_dim(measurer, -1, "__setup"), game::AnimDim{});
}

}  // namespace
}  // namespace wy::assets
