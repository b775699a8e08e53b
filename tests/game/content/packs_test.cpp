/*
 * Tests the lookups between houses, transports and the packs that hold their content. Houses and
 * transports without a pack of their own answer "default", and the way back from a pack id to its
 * house answers -1 when no single house fits.
 */
#include "game/content/packs.h"

#include <gtest/gtest.h>

namespace wy::game {
namespace {

TEST(Packs, ByHouse) {
    // The two names differ only for ids that start with "pack_", which gain "house/" in front;
    // "hospital" and "default" stay the same. House 100 shows that an unknown number also falls
    // back to "default".
    const struct {
        int house;
        std::string pack_id, pack_name;
    } cases[] = {
        {3, "pack_water_mill", "house/pack_water_mill"},
        {5, "pack_forge", "house/pack_forge"},
        {6, "pack_fountain", "house/pack_fountain"},
        {7, "hospital", "hospital"},
        {0, "default", "default"},
        {4, "default", "default"},
        {12, "default", "default"},
        {13, "default", "default"},
        {14, "default", "default"},
        {100, "default", "default"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(get_pack_name(c.house), c.pack_id) << "house " << c.house;
        EXPECT_EQ(get_pack_name_mod(c.house), c.pack_name) << "house " << c.house;
    }
}

TEST(Packs, ByTransport) {
    const struct {
        std::string transport, pack;
    } cases[] = {
        {"g85_water_carrier", "pack_fountain"},
        {"g66_crushing_roller", "pack_forge"},
        {"g74_fire_truck", "pack_forge"},
        {"g87_move_tree", "hospital"},
        {"g88_front_loader", "hospital"},
        {"g99_ambulance", "hospital"},
        {"g58_pickup", "default"},
        {"logger", "default"},
        {"zz", "default"},
    };
    for (const auto& c : cases) EXPECT_EQ(get_tran_pack_name(c.transport), c.pack) << c.transport;
}

// Takes the plain id, so the name with "house/" in front is not recognised. "default" gives -1
// because it stands for many houses.
TEST(Packs, HouseOfAPackId) {
    EXPECT_EQ(get_pack_index("pack_fountain"), 6);
    EXPECT_EQ(get_pack_index("pack_forge"), 5);
    EXPECT_EQ(get_pack_index("pack_water_mill"), 3);
    EXPECT_EQ(get_pack_index("hospital"), 7);
    EXPECT_EQ(get_pack_index("house/pack_forge"), -1);
    EXPECT_EQ(get_pack_index("default"), -1);
}

}  // namespace
}  // namespace wy::game
