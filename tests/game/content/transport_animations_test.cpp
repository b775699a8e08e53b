/*
 * Checks how a transport name leads to its animation and collection picture, and how an animation
 * name leads to its measures and contour scale. Two kinds of key are in play, transport names such
 * as "logger" and animation names such as "g1-logger", and most cases turn on not mixing them up.
 * The later tests replace the renderer with a fake pose measurer, to follow the arithmetic from a
 * pixel box to a table row.
 */
#include "game/content/transport_animations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "game/content/anim_dims.h"

namespace wy::game {
namespace {

// A name without a transport row comes back unchanged, as "zz" and "g9_flatbed_truck" do; the
// latter is a clip name, while the transport is called "flatbed_truck".
TEST(TransportAnimations, AnimationNames) {
    const struct {
        std::string transport, animation;
    } cases[] = {
        {"logger", "g1-logger"},
        {"truck-crane", "spr_a_cran-gruzovik"},
        {"g56_asphalt_roller", "PZL_gml56_"},
        {"g55_paver", "Pzl_gml55_paver"},
        {"g139_separate_garbage", "g139_separate_garbage_garage"},
        {"g9_flatbed_truck", "g9_flatbed_truck"},
        {"zz", "zz"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(get_tran_animation(c.transport), c.animation) << c.transport;
    }
}

// Unlike the animation lookup, an unknown name falls back to the logger's picture. Names that are
// already picture names, such as "g4_excavator", are returned as they are.
TEST(TransportAnimations, CollectionPictures) {
    const struct {
        std::string transport, picture;
    } cases[] = {
        {"truck1", "g11_truck"},
        {"truck-crane", "g41_roof_crane"},
        {"g138_excavator", "g138_excavator"},
        {"g139_separate_garbage", "g1_logger"},
        {"g4_excavator", "g4_excavator"},
        {"g9_flatbed_truck", "g9_flatbed_truck"},
        {"zz", "g1_logger"},
    };
    for (const auto& c : cases) EXPECT_EQ(get_tran_name_spr(c.transport), c.picture) << c.transport;
}

// The eight measures are width, height, the origin's offset from the left and top, then the left,
// right, top and bottom sides relative to the origin. In a measured row they agree: for g1-logger
// 373 + 367 = 740 and 312 + 320 = 632. The row of g82_minivan does not add up that way, so the
// sides cannot be derived from the size. The transport name "logger" is no key here and yields
// zeros with scale 1.
TEST(AnimDimTable, RowsGivenInFull) {
    const struct {
        std::string animation;
        AnimDimRow row;
    } cases[] = {
        {"g1-logger", {{740, 632, 373, 312, -373, 367, -312, 320}, 0.74}},
        {"g4-excavator", {{700, 571, 350, 286, -350, 350, -286, 285}, 0.73}},
        {"g138_excavator", {{700, 571, 350, 286, -350, 350, -286, 285}, 0.73}},
        {"spr_a_concrete_pump", {{567, 290, 293, 87, -293, 274, -87, 203}, 1.02}},
        {"Pzl_gml55_paver", {{628, 422, 321, 237, -321, 307, -237, 185}, 0.85}},
        {"g82_minivan", {{548, 397, 319, 201, -309, 309, -201, 135}, 1}},
        {"g99", {{500, 397, 319, 201, -370, 349, -201, 275}, 1}},
        {"logger", {{}, 1}},
        {"zz", {{}, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(get_anim_dim_st(c.animation), c.row) << c.animation;
}

TEST(AnimDimTable, ContourScaleOfEveryRow) {
    const std::map<std::string, double> scales = {
        {"g1-logger", 0.74},
        {"g2-hydro-hammer", 0.74},
        {"g3-bulldozer", 0.71},
        {"g4-excavator", 0.73},
        {"g138_excavator", 0.73},
        {"g5-dumper", 0.74},
        {"g6-trimming-machine", 0.73},
        {"g7-auger", 0.73},
        {"g8-soger", 0.74},
        {"g9-flatbed-truck", 0.73},
        {"g10-concrete-mixer", 0.74},
        {"g11-truck", 0.73},
        {"g12-truck-crane", 0.74},
        {"g13-truck", 0.74},
        {"g14-aerial-platform", 0.74},
        {"g15-truck-crane", 0.74},
        {"g16-garbage-truck", 0.74},
        {"g17-truck", 0.74},
        {"g18-truck", 0.74},
        {"spr_a_pipelayer", 1},
        {"spr_a_concrete_pump", 1.02},
        {"spr_a_destroyer", 1.01},
        {"spr_a_cran-gruzovik", 1.01},
        {"spr_a_mini-pogruzchik", 0.97},
        {"gml47", 1},
        {"Pzl_gml55_paver", 0.85},
        {"PZL_gml56_", 1},
        {"gml58", 1.02},
    };
    // The lookup answers 1 for an unknown animation too, so the loop cannot tell a missing row
    // from a row of scale 1. The row count is therefore asserted first.
    ASSERT_EQ(content_tables().anim_dims.size(), 38u);
    for (const TransportRow& t : content_tables().transports) {
        const auto scale = scales.find(t.animation);
        EXPECT_EQ(get_anim_dim_st(t.animation).contour_scale,
                  scale == scales.end() ? 1.0 : scale->second)
            << t.animation;
    }
}

// Rows flagged as not measured share their origin, top side and scale, while their other measures
// may differ: the right side is 309 for g82_minivan and 349 for g99.
TEST(AnimDimTable, SetValueRows) {
    for (const std::string animation : {"g82_minivan", "g85_water_carrier", "g137_snowblower",
                                        "g139_separate_garbage_garage", "g87", "g88", "g99"}) {
        // Goes to the table directly because get_anim_dim_st would hide a missing row behind its
        // default.
        const AnimDimEntry* entry = content_tables().anim_dim(animation);
        ASSERT_TRUE(entry) << animation;
        EXPECT_FALSE(entry->measured) << animation;
        EXPECT_EQ(entry->row.dim.xoffset, 319) << animation;
        EXPECT_EQ(entry->row.dim.yoffset, 201) << animation;
        EXPECT_EQ(entry->row.dim.bb_top, -201) << animation;
        EXPECT_EQ(entry->row.contour_scale, 1) << animation;
    }
}

// This lookup takes transport names and returns only width, height and the two offsets. Anything
// it does not know gets the pipelayer's measures, even g55_paver, which has its own row in the
// newer table, and "g1-logger", which is an animation name. The hd flag doubles all four values,
// the fallback included.
TEST(OlderAnimDims, FourMeasuresByTransportName) {
    const AnimDim pipelayer = get_anim_dim_st("spr_a_pipelayer").dim;
    const std::array<int, 4> fallback = {pipelayer.width, pipelayer.height, pipelayer.xoffset,
                                         pipelayer.yoffset};
    // If the fallback equalled the logger's measures, the cases below could not tell which of the
    // two was used.
    ASSERT_NE(fallback, (std::array<int, 4>{740, 632, 373, 312}));
    const struct {
        std::string transport;
        bool hd;
        std::array<int, 4> dims;
    } cases[] = {
        {"logger", false, {740, 632, 373, 312}},
        {"logger", true, {1480, 1264, 746, 624}},
        {"excavator", false, {700, 571, 350, 286}},
        {"g138_excavator", false, {700, 571, 350, 286}},
        {"pipelayer", false, fallback},
        {"g55_paver", false, fallback},
        {"g1-logger", false, fallback},
        {"zz", true, {fallback[0] * 2, fallback[1] * 2, fallback[2] * 2, fallback[3] * 2}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        const auto log = [&](const std::string& line) { lines.push_back(line); };
        EXPECT_EQ(getAnimDim(c.transport, c.hd, log), c.dims) << c.transport << " hd " << c.hd;
        // Exactly one line is logged per call, and it carries the width after doubling:
        // "tran_name=logger:1480" for the hd logger.
        EXPECT_EQ(lines, std::vector<std::string>{"tran_name=" + c.transport + ":" +
                                                  std::to_string(c.dims[0])});
    }
}

// A pose made of rectangles of one opacity each, drawn as the real measurer draws it.
class RectanglePose : public PoseMeasurer {
public:
    struct Rect {
        PixelBox box;  // on the surface
        int opacity;   // 0-255
    };
    std::vector<Rect> rects;
    // Animation names in the order they were asked for, so a test can see which pose was measured
    // and how often.
    std::vector<std::string> measured;

    // Returns the union of the boxes that count, or nullopt when none do. The expectations fix the
    // call's contract: a 1024 pixel surface with the origin at its centre, 512, and sprite 17,
    // which every test has to pass.
    std::optional<PixelBox> measure_pose(SpriteId sprite, const std::string& animation,
                                         int surface_size, int origin_x, int origin_y,
                                         int alpha_ref) override {
        EXPECT_EQ(sprite, 17);
        EXPECT_EQ(surface_size, 1024);
        EXPECT_EQ(origin_x, 512);
        EXPECT_EQ(origin_y, 512);
        measured.push_back(animation);
        std::optional<PixelBox> box;
        for (const Rect& r : rects) {
            // A reference of 0 switches the filter off. Otherwise an opacity equal to the
            // reference still counts and only lower ones drop out.
            if (alpha_ref > 0 && r.opacity < alpha_ref) continue;
            // The first box is taken whole; joining it to a zero box would pull the left and top
            // sides to 0.
            if (!box) {
                box = r.box;
                continue;
            }
            box->left = std::min(box->left, r.box.left);
            box->right = std::max(box->right, r.box.right);
            box->top = std::min(box->top, r.box.top);
            box->bottom = std::max(box->bottom, r.box.bottom);
        }
        return box;
    }
};

TEST(AnimDimMeasure, BoxRelativeToTheOrigin) {
    RectanglePose pose;
    // The box is given as left, right, top, bottom. Width is 900 - 100 = 800 with no extra pixel
    // added, the x offset is 512 - 100 = 412, and the right side is 900 - 512 = 388.
    pose.rects = {{{100, 900, 300, 700}, 255}};
    EXPECT_EQ(get_anim_dim(pose, 17, "__setup"),
              (AnimDim{800, 400, 412, 212, -412, 388, -212, 188}));
    EXPECT_EQ(pose.measured, (std::vector<std::string>{"__setup"}));
}

TEST(AnimDimMeasure, AlphaReferenceLeavesFaintPixelsOut) {
    RectanglePose pose;
    // The faint second box is wider and lower than the first. With it the width is 850 - 150 =
    // 700, and with a reference of 120 it drops out, leaving 800 - 200 = 600. At a reference of
    // 100 it is just included again.
    pose.rects = {{{200, 800, 250, 600}, 255}, {{150, 850, 601, 650}, 100}};
    const AnimDim with_shadow = get_anim_dim(pose, 17, "action");
    const AnimDim without_shadow = get_anim_dim(pose, 17, "__setup", 120);
    EXPECT_EQ(with_shadow.bb_bot, 650 - 512);
    EXPECT_EQ(with_shadow.width, 700);
    EXPECT_EQ(without_shadow.bb_bot, 600 - 512);
    EXPECT_EQ(without_shadow.width, 600);
    EXPECT_EQ(get_anim_dim(pose, 17, "__setup", 100).bb_bot, 650 - 512);
}

TEST(AnimDimMeasure, EmptyPoseMeasuresZero) {
    RectanglePose pose;
    EXPECT_EQ(get_anim_dim(pose, 17, "__setup", 100), AnimDim{});
}

// The scale is the given contour width over the measured width, kept to two decimals: 548 / 740
// gives 0.74 and 555 / 740 gives 0.75. A width of zero cannot be divided by and yields 1.
TEST(AnimDimMeasure, FixedTableRowFromAMeasure) {
    const AnimDim logger{740, 632, 373, 312, -373, 367, -312, 320};
    EXPECT_EQ(anim_dim_row(logger, 548), (AnimDimRow{logger, 0.74}));
    EXPECT_EQ(anim_dim_row(logger, 555).contour_scale, 0.75);
    EXPECT_EQ(anim_dim_row(AnimDim{}, 548).contour_scale, 1);
}

}  // namespace
}  // namespace wy::game
