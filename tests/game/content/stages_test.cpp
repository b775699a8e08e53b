/*
 * Checks the stage catalogue in both directions: from a house and stage number to a machine name,
 * and from a name back to the houses that use it. The forward lookup is pinned by literal tables,
 * and the reverse lookup is then checked against it and against the rows of content_tables(). A
 * reverse result maps the house number to a stage number, both as decimal text. The last tests
 * repeat this for a second set of longer names, which must describe the same stages.
 */
#include "game/content/stages.h"

#include <gtest/gtest.h>

#include <set>

#include "game/content/content_tables.h"

namespace wy::game {
namespace {

using Stages = std::map<std::string, std::string>;

// The misses cover a house with no stages (8, 11), a house number far out of range, a negative
// stage and the stage just past the end: house 0 has 18 stages, so 18 is the first invalid one.
TEST(StageCatalogue, TransportOfStage) {
    const struct {
        int house, stage;
        std::optional<std::string> transport;
    } cases[] = {
        {0, 0, "logger"},           {1, 10, "dumper"},       {2, 8, "truck-crane"},
        {4, 0, "g138_excavator"},   {13, 1, "truck_crane1"}, {13, 2, "truck4"},
        {14, 2, "aerial_platform"}, {8, 0, std::nullopt},    {11, 0, std::nullopt},
        {0, 18, std::nullopt},      {13, 3, std::nullopt},   {0, -1, std::nullopt},
        {100, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(get_stage_tran_name(c.house, c.stage), c.transport)
            << "house " << c.house << " stage " << c.stage;
    }
}

// Every stage of every house as the game's design gives it.
TEST(StageCatalogue, EveryGivenRow) {
    // The position in each list is the stage number, so the order matters: "dumper" at index 4 of
    // house 0 is what the reverse lookup later reports as {"0", "4"}.
    const std::map<int, std::vector<std::string>> houses = {
        {0,
         {"logger", "hydro_hammer", "bulldozer", "excavator", "dumper", "trimming_machine", "auger",
          "soger", "flatbed_truck", "concrete_mixer", "truck1", "truck_crane1", "truck2",
          "aerial_platform", "truck_crane2", "garbage_truck", "truck3", "truck4"}},
        {1,
         {"excavator", "bulldozer", "pipelayer", "dumper", "concrete_mixer", "flatbed_truck",
          "truck3", "concrete_pump", "truck1", "truck_crane1", "dumper", "aerial_platform",
          "truck2", "truck4"}},
        {2,
         {"destroyer", "garbage_truck", "bulldozer", "dumper", "pipelayer", "concrete_pump",
          "truck1", "truck3", "truck-crane", "flatbed_truck", "truck2", "aerial_platform",
          "pogruzchik", "truck4"}},
        {3,
         {"g47_moving_truck", "garbage_truck", "truck3", "truck2", "flatbed_truck", "truck1",
          "truck-crane", "truck4", "g55_paver", "g56_asphalt_roller", "truck_crane2",
          "g58_pickup"}},
        {4,
         {"g138_excavator", "truck-crane", "g59_sideways_platform", "pogruzchik", "g63_tilt_truck",
          "g58_pickup", "truck1"}},
        {5,
         {"g66_crushing_roller", "hydro_hammer", "bulldozer", "truck1", "pogruzchik",
          "flatbed_truck", "truck3", "truck_crane2", "g74_fire_truck", "truck-crane", "g55_paver",
          "g58_pickup", "truck2"}},
        {6,
         {"excavator", "concrete_mixer", "truck2", "g82_minivan", "truck-crane", "flatbed_truck",
          "g85_water_carrier", "g58_pickup"}},
        {7,
         {"g87_move_tree", "g88_front_loader", "dumper", "concrete_mixer", "concrete_pump",
          "truck2", "truck_crane1", "truck-crane", "flatbed_truck", "g59_sideways_platform",
          "truck4", "g56_asphalt_roller", "g99_ambulance"}},
        {12,
         {"g137_snowblower", "g59_sideways_platform", "pogruzchik", "truck-crane", "g82_minivan"}},
        {13, {"soger", "truck_crane1", "truck4"}},
        {14, {"g139_separate_garbage", "g63_tilt_truck", "aerial_platform"}},
    };
    for (const auto& [house, transports] : houses) {
        for (std::size_t stage = 0; stage < transports.size(); ++stage) {
            EXPECT_EQ(get_stage_tran_name(house, static_cast<int>(stage)), transports[stage])
                << "house " << house << " stage " << stage;
        }
        // One step past the list must find nothing, otherwise an extra stage at the end of a house
        // would go unnoticed by the loop above.
        EXPECT_EQ(get_stage_tran_name(house, static_cast<int>(transports.size())), std::nullopt)
            << "house " << house;
    }
}

TEST(StageCatalogue, StageCountsPerHouse) {
    const std::map<int, int> counts = {{0, 18}, {1, 14}, {2, 14}, {3, 12}, {4, 7}, {5, 13},
                                       {6, 8},  {7, 13}, {12, 5}, {13, 3}, {14, 3}};
    int total = 0;
    // Stages are counted by walking up from 0 to the first miss, so a gap inside a house would
    // show as a count that is too small. The range includes 8 to 11 and 15, which have no entry in
    // the expected counts and must come out as 0.
    for (int house = 0; house <= 15; ++house) {
        int stages = 0;
        while (get_stage_tran_name(house, stages)) ++stages;
        const auto expected = counts.find(house);
        EXPECT_EQ(stages, expected == counts.end() ? 0 : expected->second) << "house " << house;
        total += stages;
    }
    // The expected counts add up to the same figure: 18 + 14 + 14 + 12 + 7 + 13 + 8 + 13 + 5 + 3 +
    // 3 = 110. Machines recur across houses, hence only 39 transport rows.
    EXPECT_EQ(total, 110);
    EXPECT_EQ(content_tables().transports.size(), 39u);
}

// The event lookup reports a miss as the text "0", not as nullopt. It also misses for stages that
// the ordinary lookup knows: house 0 stage 0 is "logger" there but "0" here.
TEST(StageCatalogue, EventTransport) {
    EXPECT_EQ(get_stage_tran_name_event(14, 0), "g139_separate_garbage");
    EXPECT_EQ(get_stage_tran_name_event(12, 0), "g137_snowblower");
    EXPECT_EQ(get_stage_tran_name_event(12, 1), "0");
    EXPECT_EQ(get_stage_tran_name_event(14, 1), "0");
    EXPECT_EQ(get_stage_tran_name_event(0, 0), "0");
}

// Each house appears at most once, with one stage. The dumper stands at stages 3 and 10 of house 1
// and only 3 is reported. House 13 is left out for truck_crane1 and truck4 although both work
// there, yet it is kept for soger. Names must match exactly: "truck_crane" with an underscore is
// not "truck-crane" and gives an empty map.
TEST(StageCatalogue, ReverseLookupWithItsExceptions) {
    const struct {
        std::string transport;
        Stages stages;
    } cases[] = {
        {"dumper", {{"0", "4"}, {"1", "3"}, {"2", "3"}, {"7", "2"}}},
        {"soger", {{"0", "7"}, {"13", "0"}}},
        {"truck_crane1", {{"0", "11"}, {"1", "9"}, {"7", "6"}}},
        {"truck4", {{"0", "17"}, {"1", "13"}, {"2", "13"}, {"3", "7"}, {"7", "10"}}},
        {"excavator", {{"0", "3"}, {"1", "0"}, {"6", "0"}}},
        {"g138_excavator", {{"4", "0"}}},
        {"truck_crane", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(get_stage_from_tran_name(c.transport), c.stages) << c.transport;
    }
}

TEST(StageCatalogue, ReverseLookupFindsEveryListedUse) {
    // These stages exist in the forward direction but have no reverse entry of their own: the
    // second dumper of house 1, and truck_crane1 and truck4 in house 13. They explain the total
    // below, 110 stages - 3 = 107 entries.
    const std::set<std::pair<int, int>> unlisted = {{1, 10}, {13, 1}, {13, 2}};
    std::size_t entries = 0;
    for (const TransportRow& row : content_tables().transports) {
        entries += get_stage_from_tran_name(row.name).size();
    }
    EXPECT_EQ(entries, 107u);
    for (const House& house : content_tables().houses) {
        for (int stage = 0; stage < static_cast<int>(house.transports.size()); ++stage) {
            if (unlisted.contains({house.house, stage})) continue;
            const std::string& transport = house.transports[stage];
            const Stages found = get_stage_from_tran_name(transport);
            const auto entry = found.find(std::to_string(house.house));
            // A fatal check, because the entry is dereferenced right after it.
            ASSERT_NE(entry, found.end()) << transport << " in house " << house.house;
            const int first = std::stoi(entry->second);
            // The reported stage may be earlier than the one being visited but not later, and
            // looking it up forwards must give the same machine again.
            EXPECT_LE(first, stage);
            EXPECT_EQ(get_stage_tran_name(house.house, first), transport);
        }
    }
}

// Editing the returned map must not leak into later calls, so one value is overwritten and one key
// erased before asking again.
TEST(StageCatalogue, ReverseLookupGivesAFreshMapEachCall) {
    Stages first = get_stage_from_tran_name("soger");
    first["0"] = "99";
    first.erase("13");
    EXPECT_EQ(get_stage_from_tran_name("soger"), (Stages{{"0", "7"}, {"13", "0"}}));
}

// The longer names are not always a prefix added to the short one: house 0 stage 10 is "truck1" in
// the short catalogue and "g11_green_truck" here.
TEST(StageCatalogueLongNames, TransportOfStage) {
    const struct {
        int house, stage;
        std::optional<std::string> transport;
    } cases[] = {
        {0, 0, "g1_logger"},        {0, 10, "g11_green_truck"}, {2, 8, "g41_roof_crane"},
        {2, 12, "g45_mini_lift"},   {3, 0, "g47_moving_truck"}, {4, 0, "g138_excavator"},
        {12, 0, "g137_snowblower"}, {13, 0, "g8_soger"},        {8, 0, std::nullopt},
        {0, 18, std::nullopt},      {13, 3, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(get_stage_tran_name_new(c.house, c.stage), c.transport)
            << "house " << c.house << " stage " << c.stage;
    }
}

// Both catalogues hold the same stages: a stage's longer name leads back to the same entries
// as its short name, and no two machines share a longer name.
TEST(StageCatalogueLongNames, SameStagesAndReverseEntriesUnderTheLongerNames) {
    std::set<std::string> long_names;
    for (const House& house : content_tables().houses) {
        for (int stage = 0; stage < static_cast<int>(house.transports.size()); ++stage) {
            // The stage index stays within the house's own list, so the short name is taken as
            // present, while the longer one is asserted before use.
            const std::string short_name = *get_stage_tran_name(house.house, stage);
            const std::optional<std::string> long_name =
                get_stage_tran_name_new(house.house, stage);
            ASSERT_TRUE(long_name);
            long_names.insert(*long_name);
            EXPECT_EQ(get_stage_from_tran_name_new(*long_name),
                      get_stage_from_tran_name(short_name))
                << *long_name;
            // Going back and forth must end at the same longer name even when the reverse lookup
            // names another stage. For house 1 stage 10 it gives stage 3, so both stages have to
            // carry one name.
            for (const auto& [h, first] : get_stage_from_tran_name_new(*long_name)) {
                EXPECT_EQ(get_stage_tran_name_new(std::stoi(h), std::stoi(first)), long_name);
            }
        }
    }
    // As many distinct longer names as there are transport rows; two machines sharing one would
    // lower the count.
    EXPECT_EQ(long_names.size(), 39u);
    EXPECT_EQ(get_stage_from_tran_name_new("g1_logger"), (Stages{{"0", "0"}}));
    EXPECT_EQ(get_stage_from_tran_name_new("g8_soger"), (Stages{{"0", "7"}, {"13", "0"}}));
    EXPECT_EQ(get_stage_from_tran_name_new("g5_dumper"),
              (Stages{{"0", "4"}, {"1", "3"}, {"2", "3"}, {"7", "2"}}));
    EXPECT_EQ(get_stage_from_tran_name_new("g138_excavator"), (Stages{{"4", "0"}}));
    // Short names are unknown to this lookup unless both catalogues spell them alike, as with
    // "g138_excavator". A mere beginning of a longer name, "g41_roof" for "g41_roof_crane", does
    // not match either.
    EXPECT_EQ(get_stage_from_tran_name_new("logger"), Stages{});
    EXPECT_EQ(get_stage_from_tran_name_new("truck-crane"), Stages{});
    EXPECT_EQ(get_stage_from_tran_name_new("g41_roof"), Stages{});
}

}  // namespace
}  // namespace wy::game
