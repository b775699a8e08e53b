/*
 * Pins which narration line and sound number each house, stage and animation gives, and the voices
 * for a house's name and its finish. Sounds are checked from several sides: single lookups, the
 * shape and totals of the house tables, the order of numbers inside a stage, and agreement between
 * get_build_sound and each house's own function. The voice tests pass in a recording callback, so
 * no audio is played. The tests read the shared content tables and change nothing.
 */
#include "game/content/build_voices.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/content/content_tables.h"

namespace wy::game {
namespace {

// A stage or house without narration gives nullopt rather than an empty text. The tutorial house
// gives the same line for each of its three stages.
TEST(BuildVoices, NarrationLines) {
    const struct {
        int house, stage;
        std::optional<std::string> line;
    } cases[] = {
        {0, 0, "h1_logger"},         {0, 11, "h12_truck_crane"}, {0, 14, "h15_truck_crane"},
        {0, 17, "h18_yellow_truck"}, {1, 13, "hb14_funiture"},   {6, 7, "hft8_ice_cream"},
        {14, 2, "hed3_statue"},      {13, 0, "htt1_sign"},       {13, 1, "htt1_sign"},
        {13, 2, "htt1_sign"},        {0, 18, std::nullopt},      {0, -1, std::nullopt},
        {8, 0, std::nullopt},        {100, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(get_build_voice(c.house, c.stage), c.line)
            << "house " << c.house << " stage " << c.stage;
    }
}

// Two fallbacks must stay apart: a known house with an unknown stage or key gives general_sound,
// while a house without a table gives no_sound. Keys are matched whole, so "T2_4_action_1" does
// not find "action_1", and a caller has to remove such a prefix first.
TEST(BuildSounds, Lookups) {
    const struct {
        int house, stage;
        std::string animation;
        int sound;
    } cases[] = {
        {0, 0, "action_1", 53},
        {0, 0, "idle_1", 54},
        {0, 0, "idle_2", 57},
        {0, 0, "idle_3", 57},
        {0, 0, "action_4", 58},
        {0, 0, "idle_4", general_sound},
        {0, 1, "idle_2", 60},
        {1, 0, "idle_3", 155},
        {2, 1, "idle_5", 260},
        {6, 1, "action_1", 498},
        {7, 12, "action_4", 615},
        {7, 12, "action_3", 620},
        {13, 0, "action_1", 324},
        {13, 7, "action_1", 324},
        {13, 2, "idle_2", 439},
        {14, 0, "idle_2", 0},
        {14, 1, "action_3", 650},
        {14, 2, "idle_2", 7},
        {0, 18, "action_1", general_sound},
        {0, 0, "T2_4_action_1", general_sound},
        {8, 0, "action_1", no_sound},
        {100, 0, "action_1", no_sound},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(get_build_sound(c.house, c.stage, c.animation), c.sound)
            << "house " << c.house << " stage " << c.stage << " " << c.animation;
    }
}

// Counts for one stage of a sound table. Idle animations often share a sound, so keys and distinct
// sounds are counted apart. House 0, stage 0 has four actions and idle sounds 54, 57 and 57, which
// gives {4, 3, 2}.
struct StageShape {
    int actions, idle_keys, idle_sounds;
    // Lets EXPECT_EQ compare whole vectors of shapes.
    bool operator==(const StageShape&) const = default;
};

std::vector<StageShape> shapes(const BuildSoundTable& table) {
    std::vector<StageShape> result;
    for (const BuildSounds& stage : table.stages) {
        StageShape shape{0, 0, 0};
        std::set<int> idle;
        for (const auto& [key, sound] : stage) {
            if (key.starts_with("action_")) {
                ++shape.actions;
            } else {
                // Every key that does not start with "action_" lands here, so a key of some new
                // kind would be counted as idle and change the expected shape.
                ++shape.idle_keys;
                idle.insert(sound);
            }
        }
        shape.idle_sounds = static_cast<int>(idle.size());
        result.push_back(shape);
    }
    return result;
}

// The totals can be worked out from the shapes. House 12 has 16 actions and 11 idle keys, which
// makes 27 rows, and 16 actions with 6 idle sounds make its 22 distinct sounds, so no number there
// is used twice beyond the idle sharing inside a stage. When a table changes, update the stage's
// shape and both totals together.
TEST(BuildSounds, KeysPerStageAndTotalsOfTheHouseTables) {
    // Actions/idle keys (idle sounds) by stage, then rows and distinct sounds of the house.
    const struct {
        int house;
        std::vector<StageShape> stages;
        std::size_t rows, sounds;
    } cases[] = {
        {0,
         {{4, 3, 2},
          {3, 2, 1},
          {2, 1, 1},
          {4, 3, 1},
          {4, 3, 1},
          {4, 3, 1},
          {5, 4, 1},
          {5, 4, 1},
          {4, 3, 1},
          {4, 3, 1},
          {4, 3, 1},
          {4, 3, 1},
          {7, 6, 1},
          {4, 3, 2},
          {3, 2, 1},
          {5, 4, 1},
          {7, 6, 1},
          {4, 3, 1}},
         136,
         97},
        {1,
         {{4, 3, 1},
          {5, 4, 1},
          {6, 5, 1},
          {9, 8, 1},
          {4, 3, 1},
          {6, 5, 1},
          {5, 4, 1},
          {5, 4, 1},
          {4, 3, 1},
          {8, 7, 1},
          {5, 4, 1},
          {4, 3, 1},
          {6, 5, 1},
          {7, 6, 1}},
         142,
         92},
        {2,
         {{4, 5, 1},
          {5, 5, 2},
          {6, 6, 2},
          {5, 6, 2},
          {5, 6, 2},
          {6, 6, 2},
          {4, 5, 3},
          {4, 3, 3},
          {5, 5, 2},
          {4, 6, 1},
          {4, 6, 1},
          {3, 5, 2},
          {3, 6, 1},
          {3, 4, 2}},
         135,
         87},
        {3,
         {{3, 2, 2},
          {3, 2, 1},
          {4, 3, 2},
          {3, 2, 2},
          {4, 3, 2},
          {4, 3, 2},
          {3, 2, 1},
          {4, 3, 2},
          {3, 2, 1},
          {2, 1, 1},
          {3, 2, 2},
          {3, 2, 1}},
         66,
         58},
        {4, {{3, 2, 1}, {3, 2, 1}, {3, 2, 2}, {3, 2, 1}, {3, 2, 1}, {3, 2, 1}, {3, 2, 1}}, 35, 29},
        {5,
         {{3, 2, 1},
          {3, 2, 1},
          {3, 2, 1},
          {4, 3, 1},
          {3, 2, 1},
          {4, 3, 1},
          {3, 2, 1},
          {4, 3, 1},
          {4, 3, 1},
          {4, 3, 1},
          {3, 2, 2},
          {4, 3, 1},
          {4, 3, 1}},
         79,
         60},
        {6,
         {{3, 2, 1}, {3, 2, 2}, {3, 2, 1}, {3, 2, 1}, {4, 3, 1}, {4, 3, 2}, {3, 2, 1}, {4, 3, 2}},
         46,
         38},
        {7,
         {{4, 3, 1},
          {3, 2, 2},
          {4, 3, 2},
          {4, 3, 2},
          {3, 2, 2},
          {3, 2, 1},
          {3, 2, 1},
          {4, 3, 2},
          {3, 2, 1},
          {3, 2, 2},
          {3, 2, 1},
          {3, 2, 2},
          {4, 3, 3}},
         75,
         66},
        {12, {{3, 2, 1}, {3, 2, 1}, {3, 2, 1}, {4, 3, 2}, {3, 2, 1}}, 27, 22},
    };
    for (const auto& c : cases) {
        const BuildSoundTable* table = content_tables().build_sound_table(c.house);
        // Stops before the null pointer is dereferenced if a listed house has no table.
        ASSERT_TRUE(table) << "house " << c.house;
        EXPECT_EQ(shapes(*table), c.stages) << "house " << c.house;
        std::size_t rows = 0;
        // One set for the whole house, so a sound used again in a later stage counts once, unlike
        // idle_sounds, which starts afresh at each stage.
        std::set<int> sounds;
        for (const BuildSounds& stage : table->stages) {
            rows += stage.size();
            for (const auto& entry : stage) sounds.insert(entry.second);
        }
        EXPECT_EQ(rows, c.rows) << "house " << c.house;
        EXPECT_EQ(sounds.size(), c.sounds) << "house " << c.house;
    }
}

// Two numbering orders are in use. In house 0 the sound of idle_1 directly follows action_1, as 53
// and 54 do in stage 0; in houses 1 to 5 all actions of a stage come before its idle sounds.
TEST(BuildSounds, OrderOfNumbersInsideARun) {
    for (int house : {0, 1, 2, 3, 4, 5}) {
        const BuildSoundTable& table = *content_tables().build_sound_table(house);
        for (std::size_t stage = 0; stage < table.stages.size(); ++stage) {
            const BuildSounds& s = table.stages[stage];
            // Both minimums start far above the table's numbers, so the first sound seen replaces
            // them. The maximum starts at 0.
            int last_action = 0, first_idle = 1 << 30, lowest = 1 << 30;
            for (const auto& [key, sound] : s) {
                lowest = std::min(lowest, sound);
                if (key.starts_with("action_")) {
                    last_action = std::max(last_action, sound);
                } else {
                    first_idle = std::min(first_idle, sound);
                }
            }
            if (house == 0) {
                // Each run starts with action_1 and then the sound of idle_1.
                EXPECT_EQ(s.at("action_1"), lowest) << "stage " << stage;
                EXPECT_EQ(s.at("idle_1"), lowest + 1) << "stage " << stage;
            } else {
                // Comparing the highest action with the lowest idle sound is enough to prove the
                // order for all pairs in the stage.
                EXPECT_LT(last_action, first_idle) << "house " << house << " stage " << stage;
            }
        }
    }
}

// The finishing voice hands the object and event through to the player unchanged and returns the
// player's result. A house without a line returns nullopt and must not call the player.
TEST(HouseVoices, FinishedLinePlaysWithTheCallback) {
    struct Played {
        std::string line;
        int object, event;
    };
    std::vector<Played> played;
    const PlayVoice play = [&](const std::string& line, int object, int event) {
        played.push_back({line, object, event});
        // A fixed number unlike any argument, so the checks below can tell that the returned value
        // came from the callback.
        return 100042;
    };
    EXPECT_EQ(end_building_insp(6, 100007, 3, play), 100042);
    EXPECT_EQ(end_building_insp(9, 100007, 3, play), 100042);
    EXPECT_EQ(end_building_insp(8, 100007, 3, play), std::nullopt);
    // Three calls but two records, because house 8 has no line. That makes played[1] the record of
    // house 9, and the fatal check guards the indexing.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].line, "gc_end_foutain");
    EXPECT_EQ(played[0].object, 100007);
    EXPECT_EQ(played[0].event, 3);
    EXPECT_EQ(played[1].line, "gc_end_shop");
    // Each house that has a sound table also needs a finishing line.
    for (int house : {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14}) {
        EXPECT_TRUE(end_building_insp(house, 1, 3, play)) << "house " << house;
    }
}

// Name and finish lines are separate sets: house 8 has a name line but no finishing line, while
// the tutorial house 13 has a finishing line and no name line.
TEST(HouseVoices, HouseNameLines) {
    const std::map<int, std::optional<std::string>> cases = {
        {0, "gc_red_house"}, {6, "gc_foutain"},    {8, "gc_well"},
        {9, "gc_shop"},      {14, "gc_earth_day"}, {10, std::nullopt},
        {11, std::nullopt},  {13, std::nullopt},   {100, std::nullopt},
    };
    for (const auto& [house, line] : cases) {
        EXPECT_EQ(get_prev_voice(house), line) << "house " << house;
    }
}

// Every table the data holds answers through get_build_sound and through its house's own
// table function, row for row.
TEST(BuildSounds, HouseTableFunctionsAnswerTheirHousesRows) {
    using TableFn = int (*)(int, std::string_view);
    // A new house with a sound table needs an entry here too: the size check below fails without
    // it, and the find in the loop catches a table whose house has no function.
    const std::map<int, TableFn> tables = {
        {0, __red_house_build_sound},    {1, __pool_arbor_build_sound},
        {2, __green_house_build_sound},  {3, __water_mill_build_sound},
        {4, __small_bridge_build_sound}, {5, __forge_build_sound},
        {6, __fountain_build_sound},     {7, __hospital_build_sound},
        {12, __new_year_build_sound},    {13, __tutorial_build_sound},
        {14, __earth_day_build_sound},
    };
    ASSERT_EQ(content_tables().build_sounds.size(), tables.size());
    for (const BuildSoundTable& table : content_tables().build_sounds) {
        const auto fn = tables.find(table.house);
        ASSERT_NE(fn, tables.end()) << "house " << table.house;
        const auto check = [&](int stage, const BuildSounds& sounds) {
            for (const auto& [key, sound] : sounds) {
                EXPECT_EQ(fn->second(stage, key), sound)
                    << "house " << table.house << " stage " << stage << " " << key;
                EXPECT_EQ(get_build_sound(table.house, stage, key), sound);
            }
        };
        // A table may hold one set of rows that serves all stages; stage 0 stands for them here,
        // and the tutorial check with stage 99 below covers a far larger number.
        if (table.all_stages) check(0, *table.all_stages);
        for (std::size_t s = 0; s < table.stages.size(); ++s) {
            check(static_cast<int>(s), table.stages[s]);
        }
    }
    // Cases the loop cannot reach, since it asks only for stored rows: a stage past the end, a
    // negative stage and an unknown key. The house functions themselves fall back to
    // general_sound, without help from get_build_sound.
    EXPECT_EQ(__tutorial_build_sound(99, "action_1"), 324);
    EXPECT_EQ(__earth_day_build_sound(0, "idle_2"), 0);
    EXPECT_EQ(__red_house_build_sound(18, "action_1"), general_sound);
    EXPECT_EQ(__hospital_build_sound(-1, "action_1"), general_sound);
    EXPECT_EQ(__forge_build_sound(0, "idle_9"), general_sound);
}

}  // namespace
}  // namespace wy::game
