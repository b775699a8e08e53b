/*
 * Tests the data for the repair overlays, which is reached in two steps: get_repair_name turns a
 * transport name into a repair key, and that key selects the spot offsets for the damaged,
 * stripped and painted pictures. Unknown names give an empty key, and keys without a row give
 * zeros, so a failed lookup passes through both steps without an error.
 */
#include "game/content/repair_overlays.h"

#include <gtest/gtest.h>

namespace wy::game {
namespace {

// Some names already are keys and answer themselves. A returned key doesn't prove that a row
// exists: g9_flatbed_truck answers itself, yet has no offsets, while flatbed_truck leads to
// g9-flatbed-truck, which has them.
TEST(RepairOverlays, RepairNames) {
    const struct {
        std::string transport, repair;
    } cases[] = {
        {"logger", "g1-logger"},
        {"truck-crane", "g41_roof_crane"},
        {"pogruzchik", "g45_mini_lift"},
        {"flatbed_truck", "g9-flatbed-truck"},
        {"truck1", "g11-truck"},
        {"g138_excavator", "g138_excavator"},
        {"g9_flatbed_truck", "g9_flatbed_truck"},
        {"g4_excavator", "g4_excavator"},
        {"zz", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(get_repair_name(c.transport), c.repair) << c.transport;
}

TEST(RepairOverlays, OffsetsGivenInFull) {
    // Each set holds five spots as dx and dy pairs, and their order matters in the comparison.
    const SpotOffsets logger_rust = {{{112, -118}, {-31, -11}, {-205, 58}, {-89, 100}, {83, 81}}};
    const SpotOffsets logger_other = {{{107, -120}, {-38, -7}, {-205, 59}, {-86, 105}, {86, 84}}};
    const SpotOffsets flatbed_rust = {{{-286, 36}, {-126, 36}, {70, 37}, {221, 9}, {305, 76}}};
    const SpotOffsets flatbed_ground = {{{-285, 35}, {-122, 35}, {63, 36}, {222, 8}, {306, 75}}};
    const SpotOffsets flatbed_paint = {{{-296, 36}, {-134, 36}, {50, 37}, {210, 9}, {295, 76}}};
    const SpotOffsets ambulance_rust = {
        {{-117, -62}, {-303, 27}, {-109, 124}, {3, 203}, {150, 136}}};
    const SpotOffsets ambulance_other = {
        {{-35, -61}, {-232, 31}, {-41, 125}, {82, 203}, {221, 135}}};
    const SpotOffsets move_tree = {{{-301, 35}, {-101, -55}, {-5, 71}, {190, 182}, {273, 155}}};
    // The three sets may all differ, as for the flatbed truck, share ground and paint, as for the
    // logger, or be one and the same, as for g87_move_tree.
    const struct {
        std::string key;
        SpotOffsets rust, ground, paint;
    } cases[] = {
        {"g1-logger", logger_rust, logger_other, logger_other},
        {"g9-flatbed-truck", flatbed_rust, flatbed_ground, flatbed_paint},
        {"g99_ambulance", ambulance_rust, ambulance_other, ambulance_other},
        {"g87_move_tree", move_tree, move_tree, move_tree},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(get_tran_damaged(c.key), c.rust) << c.key;
        EXPECT_EQ(get_tran_stripped(c.key), c.ground) << c.key;
        EXPECT_EQ(get_tran_painted(c.key), c.paint) << c.key;
    }
}

TEST(RepairOverlays, KeysWithoutARowAnswerZeros) {
    // "logger" is a transport name and not a repair key. The offset lookups don't translate names,
    // so callers must go through get_repair_name first. The spelling must match exactly too, with
    // hyphens and underscores kept apart.
    for (const std::string key : {"", "zz", "g9_flatbed_truck", "g4_excavator", "logger"}) {
        EXPECT_EQ(get_tran_damaged(key), SpotOffsets{}) << key;
        EXPECT_EQ(get_tran_stripped(key), SpotOffsets{}) << key;
        EXPECT_EQ(get_tran_painted(key), SpotOffsets{}) << key;
    }
}

TEST(RepairOverlays, EveryTransportHasItsOwnRows) {
    EXPECT_EQ(content_tables().repair_offsets.size(), 39u);
    for (const TransportRow& t : content_tables().transports) {
        // Looks for the row itself instead of its offsets, because the getters answer zeros for a
        // missing row and would hide the gap.
        EXPECT_NE(content_tables().repair(get_repair_name(t.name)), nullptr) << t.name;
    }
    // The two excavators share a puzzle layout, but their repair spots must stay separate.
    EXPECT_NE(get_tran_damaged("g138_excavator"), get_tran_damaged("g4-excavator"));
}

}  // namespace
}  // namespace wy::game
