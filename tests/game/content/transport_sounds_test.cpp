#include "game/content/transport_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace wy::game {
namespace {

struct SoundCall {
    int sound;
    bool loop;
    int priority;
    bool operator==(const SoundCall&) const = default;
};

class EngineSound : public ::testing::Test {
protected:
    std::vector<SoundCall> calls;
    PlaySound play = [this](int sound, bool loop, int priority) {
        calls.push_back({sound, loop, priority});
        return 70 + static_cast<int>(calls.size());
    };
};

TEST_F(EngineSound, StartsTheMachinesSoundOnceAtEnginePriority) {
    EXPECT_EQ(engine_start_snd("excavator", true, play), 71);
    EXPECT_EQ(engine_start_snd("g138_excavator", true, play), 72);
    EXPECT_EQ(engine_start_snd("g139_separate_garbage", true, play), 73);
    EXPECT_EQ(engine_start_snd("logger", true, play), 74);
    EXPECT_EQ(calls, (std::vector<SoundCall>{
                         {19, false, 12}, {19, false, 12}, {501, false, 12}, {16, false, 12}}));
}

TEST_F(EngineSound, SilentWhenSwitchedOffOrUnknown) {
    EXPECT_EQ(engine_start_snd("logger", false, play), -1);
    EXPECT_EQ(engine_start_snd("zz", true, play), -1);
    EXPECT_EQ(engine_start_snd("", true, play), -1);
    EXPECT_TRUE(calls.empty());
}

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
        if (t.name != "g138_excavator") sounds.push_back(t.engine_sound);
    }
    std::ranges::sort(sounds);
    std::vector<int> expected;
    for (int s = 16; s <= 52; ++s) expected.push_back(s);
    expected.push_back(501);
    EXPECT_EQ(sounds, expected);
}

TEST(TankPositions, Offsets) {
    EXPECT_EQ(get_tank_pos("logger"), (TankPos{-208, 14}));
    EXPECT_EQ(get_tank_pos("g138_excavator"), get_tank_pos("excavator"));
    EXPECT_EQ(get_tank_pos("g99_ambulance"), (TankPos{-141, 157}));
    EXPECT_EQ(get_tank_pos("zz"), (TankPos{0, 0}));
    EXPECT_EQ(get_tank_pos(""), (TankPos{0, 0}));
}

}  // namespace
}  // namespace wy::game
