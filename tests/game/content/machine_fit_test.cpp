/*
 * Tests how a machine's picture is scaled to fit a box. The scale is the mean of the width and
 * height ratios, taken from the measured pose if it has a size, else from the table row for the
 * animation, and is 1 when neither can be used. The parameterised cases pass a ready measure; the
 * last test goes through a PoseMeasurer that finds nothing.
 */
#include <gtest/gtest.h>

#include "game/content/machine_fit.h"

namespace wy::game {
namespace {

using Source = MachineFit::Source;

struct FitCase {
    const char* name;
    AnimDim measured;
    const char* animation;
    double box_w, box_h;
    double scale;
    Source source;
};

// GoogleTest finds this function by its argument type and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitMachine : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitMachine, ScaleAndWhereItCameFrom) {
    const FitCase& c = GetParam();
    MachineFit fit = fit_machine_to_box(c.measured, c.animation, c.box_w, c.box_h);
    EXPECT_DOUBLE_EQ(fit.scale, c.scale);
    EXPECT_EQ(fit.source, c.source);
    // The dimensions must come from the same place as the scale: the measure itself, the table
    // row, or all zeros when nothing was scaled.
    switch (c.source) {
        case Source::measured:
            EXPECT_EQ(fit.dim, c.measured);
            break;
        case Source::table:
            EXPECT_EQ(fit.dim, get_anim_dim_st(c.animation).dim);
            break;
        case Source::unscaled:
            EXPECT_EQ(fit.dim, AnimDim{});
            break;
    }
}

const AnimDim pose_800x300{800, 300, 400, 150, -400, 400, -150, 150};
const AnimDim nothing{};
// Has a height of 300 but no width. One missing side is enough to reject the measure, since the
// width ratio would divide by zero.
const AnimDim one_column{0, 300, 0, 150, 0, 0, -150, 150};

// The expected scales are means of two ratios. For the 740 x 632 row, a 740 x 316 box gives (1 +
// 0.5) / 2 = 0.75, and a 370 x 632 box gives (0.5 + 1) / 2, the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitMachine,
    ::testing::Values(
        // hsc 0.75, vsc 1
        FitCase{"Measured", pose_800x300, "g1-logger", 600, 300, 0.875, Source::measured},
        // the logger's row is 740 x 632
        FitCase{"ZeroMeasureTakesTheTable", nothing, "g1-logger", 740, 316, 0.75, Source::table},
        FitCase{"ZeroWidthTakesTheTable", one_column, "g1-logger", 370, 632, 0.75, Source::table},
        FitCase{"NoRowIsUnscaled", nothing, "logger", 600, 300, 1, Source::unscaled},
        FitCase{"BoxWithoutSizeIsUnscaled", pose_800x300, "g1-logger", 0, 300, 1,
                Source::unscaled}),
    [](const auto& info) { return std::string(info.param.name); });

// A renderer that draws nothing, as the null renderer does.
class BlankPose : public PoseMeasurer {
public:
    std::optional<PixelBox> measure_pose(SpriteId, const std::string& animation, int, int, int,
                                         int alpha_ref) override {
        // Keeps the pose name and alpha limit of the latest request, so the test can tell that
        // both were passed through unchanged.
        asked = animation + "@" + std::to_string(alpha_ref);
        return std::nullopt;
    }
    std::string asked;
};

TEST(FitMachineMeasuring, MeasuresTheNamedPoseAndFallsBackWhenItShowsNothing) {
    BlankPose pose;
    MachineFit fit = fit_machine_to_box(pose, 3, "__setup", 120, "g4-excavator", 700, 571);
    EXPECT_EQ(pose.asked, "__setup@120");
    // The source must be checked as well as the scale, because an unscaled fit would also answer
    // 1.
    EXPECT_EQ(fit.source, Source::table);
    EXPECT_DOUBLE_EQ(fit.scale, 1);
}

}  // namespace
}  // namespace wy::game
