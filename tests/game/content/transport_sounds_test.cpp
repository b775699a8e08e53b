/*
 * Checks what each machine sounds like and where its tank sits: the engine sound started through a
 * callback, the spoken clip and the tank offset. All three are looked up by transport name, and
 * each has its own answer for an unknown name: -1 with no sound played, the logger's clip, and a
 * zero offset. The engine tests record the calls made to a fake player, while the last tests hold
 * the whole transport table against literal rows.
 */
#include "game/content/transport_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace wy::game {
namespace {

// One recorded request to the player. The defaulted comparison lets a test match the whole call
// list at once, order included.
struct SoundCall {
    int sound;
    bool loop;
    int priority;
    bool operator==(const SoundCall&) const = default;
};

// GoogleTest builds a new fixture for each test, so the call list starts empty and the returned
// numbers start again at 71.
class EngineSound : public ::testing::Test {
protected:
    std::vector<SoundCall> calls;
    // Returns a different number for each call, 70 plus the calls so far. A test can thus see that
    // engine_start_snd hands back the player's result and not the sound's own number.
    PlaySound play = [this](int sound, bool loop, int priority) {
        calls.push_back({sound, loop, priority});
        return 70 + static_cast<int>(calls.size());
    };
};

// The sound is requested unlooped at priority 12. The two excavators share sound 19, yet each
// start is a separate call with its own result, 71 and 72.
TEST_F(EngineSound, StartsTheMachinesSoundOnceAtEnginePriority) {
    EXPECT_EQ(engine_start_snd("excavator", true, play), 71);
    EXPECT_EQ(engine_start_snd("g138_excavator", true, play), 72);
    EXPECT_EQ(engine_start_snd("g139_separate_garbage", true, play), 73);
    EXPECT_EQ(engine_start_snd("logger", true, play), 74);
    EXPECT_EQ(calls, (std::vector<SoundCall>{
                         {19, false, 12}, {19, false, 12}, {501, false, 12}, {16, false, 12}}));
}

// In each of these cases -1 is returned without the player being called. An unknown name stays
// silent here, although the voice lookup would answer it with the logger's clip.
TEST_F(EngineSound, SilentWhenSwitchedOffOrUnknown) {
    EXPECT_EQ(engine_start_snd("logger", false, play), -1);
    EXPECT_EQ(engine_start_snd("zz", true, play), -1);
    EXPECT_EQ(engine_start_snd("", true, play), -1);
    EXPECT_TRUE(calls.empty());
}

// Several machines share a clip: the four plain trucks use the flatbed's, and truck_crane2 and
// truck-crane use one crane clip. A name that is already a clip name, "g4_excavator", is returned
// unchanged, while unknown and empty names give the logger's.
TEST(TransportVoices, SpokenNames) {
    const struct {
        std::string transport, clip;
    } cases[] = {
        {"flatbed_truck", "g9_flatbed_truck"},
        {"truck1", "g9_flatbed_truck"},
        {"truck2", "g9_flatbed_truck"},
        {"truck3", "g9_flatbed_truck"},
        {"truck4", "g9_flatbed_truck"},
        {"truck_crane2", "g15_truck_crane"},
        {"truck-crane", "g15_truck_crane"},
        {"g138_excavator", "g4_excavator"},
        {"concrete_mixer", "g10_concrete_mixer_form"},
        {"g139_separate_garbage", "g139_tow_truck"},
        {"g4_excavator", "g4_excavator"},
        {"", "g1_logger"},
        {"zz", "g1_logger"},
    };
    for (const auto& c : cases) EXPECT_EQ(get_tran_name_snd(c.transport), c.clip) << c.transport;
}

TEST(TransportVoices, EngineSoundsFormOneBlockPlusOne) {
    std::vector<int> sounds;
    for (const TransportRow& t : content_tables().transports) {
        // This excavator repeats sound 19 of "excavator" and would show up as a duplicate in the
        // sorted list.
        if (t.name != "g138_excavator") sounds.push_back(t.engine_sound);
    }
    std::ranges::sort(sounds);
    std::vector<int> expected;
    // 16 to 52 makes 37 sounds, and 501 is the 38th, which matches the 39 transport rows less the
    // one skipped. After sorting, a gap, a duplicate or a stray number breaks the equality.
    for (int s = 16; s <= 52; ++s) expected.push_back(s);
    expected.push_back(501);
    EXPECT_EQ(sounds, expected);
}

// Offsets may be negative in either direction. Zero in both stands for an unknown name.
TEST(TankPositions, Offsets) {
    EXPECT_EQ(get_tank_pos("logger"), (TankPos{-208, 14}));
    EXPECT_EQ(get_tank_pos("g138_excavator"), get_tank_pos("excavator"));
    EXPECT_EQ(get_tank_pos("g99_ambulance"), (TankPos{-141, 157}));
    EXPECT_EQ(get_tank_pos("zz"), (TankPos{0, 0}));
    EXPECT_EQ(get_tank_pos(""), (TankPos{0, 0}));
}

// Every row of the transport table as the game's design gives it.
TEST(TransportRows, EveryGivenRow) {
    const struct {
        std::string transport, clip;
        int engine_sound;
        TankPos tank;
    } rows[] = {
        {"logger", "g1_logger", 16, {-208, 14}},
        {"hydro_hammer", "g2_hydro_hammer", 17, {-53, -6}},
        {"bulldozer", "g3_bulldozer", 18, {-270, -40}},
        {"excavator", "g4_excavator", 19, {-191, 8}},
        {"g138_excavator", "g4_excavator", 19, {-191, 8}},
        {"dumper", "g5_dumper", 20, {-7, 97}},
        {"trimming_machine", "g6_trimming_machine", 21, {-236, 18}},
        {"auger", "g7_auger", 22, {-192, -32}},
        {"soger", "g8_soger", 23, {-165, -15}},
        {"flatbed_truck", "g9_flatbed_truck", 24, {31, 89}},
        {"concrete_mixer", "g10_concrete_mixer_form", 25, {-48, 26}},
        {"truck1", "g9_flatbed_truck", 26, {1, 53}},
        {"truck_crane1", "g12_truck_crane", 27, {-243, -30}},
        {"truck2", "g9_flatbed_truck", 28, {33, 48}},
        {"aerial_platform", "g14_aerial_platform_form", 29, {-38, 59}},
        {"truck_crane2", "g15_truck_crane", 30, {-52, 66}},
        {"garbage_truck", "g16_garbage_truck", 31, {75, 69}},
        {"truck3", "g9_flatbed_truck", 32, {-12, 53}},
        {"truck4", "g9_flatbed_truck", 33, {2, 45}},
        {"pipelayer", "g21_pipelayer", 34, {-142, 85}},
        {"concrete_pump", "g26_concrete_pump", 35, {63, 120}},
        {"destroyer", "g33_destroyer", 36, {-211, 54}},
        {"truck-crane", "g15_truck_crane", 37, {1, 89}},
        {"pogruzchik", "g45_mini_lift", 38, {-198, 35}},
        {"g47_moving_truck", "g47_moving_truck", 39, {62, 100}},
        {"g55_paver", "g55_paver", 40, {-7, 14}},
        {"g56_asphalt_roller", "g56_asphalt_roller", 41, {-111, 9}},
        {"g58_pickup", "g58_pickup", 42, {-41, 39}},
        {"g59_sideways_platform", "g59_sideways_platform", 43, {30, 85}},
        {"g63_tilt_truck", "g63_tilt_truck", 44, {-34, 108}},
        {"g66_crushing_roller", "g66_crushing_roller", 45, {-163, -63}},
        {"g74_fire_truck", "g74_fire_truck", 46, {64, 24}},
        {"g82_minivan", "g82_minivan", 47, {-195, 10}},
        {"g85_water_carrier", "g85_water_carrier", 48, {53, 43}},
        {"g137_snowblower", "g137_snowblower", 49, {-227, 42}},
        {"g87_move_tree", "g87_move_tree", 50, {-309, -33}},
        {"g88_front_loader", "g88_front_loader", 51, {-250, 24}},
        {"g99_ambulance", "g99_ambulance", 52, {-141, 157}},
        {"g139_separate_garbage", "g139_tow_truck", 501, {-19, 47}},
    };
    // Equal sizes, together with finding each of these distinct names below, mean the table holds
    // no further rows. A new transport therefore needs a row here as well.
    ASSERT_EQ(content_tables().transports.size(), std::size(rows));
    for (const auto& r : rows) {
        const auto row =
            std::ranges::find_if(content_tables().transports,
                                 [&](const TransportRow& t) { return t.name == r.transport; });
        // Fatal on a miss, since the iterator is dereferenced for the engine sound below.
        ASSERT_NE(row, content_tables().transports.end()) << r.transport;
        // The clip and the tank offset go through their lookup functions, so these are tested
        // along with the data; the engine sound is read from the row itself.
        EXPECT_EQ(get_tran_name_snd(r.transport), r.clip) << r.transport;
        EXPECT_EQ(row->engine_sound, r.engine_sound) << r.transport;
        EXPECT_EQ(get_tank_pos(r.transport), r.tank) << r.transport;
    }
}

}  // namespace
}  // namespace wy::game
