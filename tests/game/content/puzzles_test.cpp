/*
 * Tests the puzzle layouts that give each transport its rows of parts. Some layouts are compared
 * in full, others by their order of part indexes, and the totals guard against rows lost or added
 * elsewhere. get_puzzle answers with an optional copy of the rows, so the tests check that it
 * holds a value before reading the rows wherever a layout might be absent.
 */
#include "game/content/puzzles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace wy::game {
namespace {

// Keeps the order and the repeats of the rows, since both are part of what the tests compare.
std::vector<int> part_indexes(const std::vector<PuzzleRow>& rows) {
    std::vector<int> indexes;
    for (const PuzzleRow& r : rows) indexes.push_back(r.part_index);
    return indexes;
}

TEST(PuzzleLayouts, LayoutsGivenInFull) {
    // In each row the first number is the part index and the last is the depth step. Row order
    // counts in the comparison, and it need not follow the part indexes, as the first layout shows
    // by starting with part 5.
    const struct {
        std::string transport;
        std::vector<PuzzleRow> rows;
    } cases[] = {
        {"soger",
         {{5, -62, 190, 2},
          {3, 14, 1, 2},
          {0, 121, -14, 1},
          {1, 173, -36, 2},
          {2, -55, 133, 1},
          {4, -61, 54, 3}}},
        {"logger",
         {{0, 52, -3, 4},
          {1, 111, 176, 6},
          {2, -180, 161, 6},
          {3, -32, -12, 3},
          {4, -149, 109, 5},
          {5, 89, 126, 5},
          {6, -48, 79, 2},
          {7, 123, -55, 1}}},
        {"g47_moving_truck",
         {{0, -90, 137, 1},
          {1, 289, 168, 4},
          {3, 90, -61, 2},
          {4, 294, 86, 3},
          {1, -127, 168, 4},
          {1, -301, 168, 4}}},
    };
    // An empty optional never equals a list of rows, so a missing layout fails here without being
    // dereferenced.
    for (const auto& c : cases) EXPECT_EQ(get_puzzle(c.transport), c.rows) << c.transport;
}

TEST(PuzzleLayouts, SmallBridgeExcavatorSharesTheExcavatorLayout) {
    // Stops the test if the layout is missing. Without it, two missing layouts would compare equal
    // below, and the last line would dereference an empty optional.
    ASSERT_TRUE(get_puzzle("excavator"));
    EXPECT_EQ(get_puzzle("g138_excavator"), get_puzzle("excavator"));
    EXPECT_EQ(part_indexes(*get_puzzle("excavator")), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 6}));
}

// An index may come back in several rows and numbers may be left out: garbage_truck uses part 4
// three times and then goes on with 7.
TEST(PuzzleLayouts, RepeatedAndSparseIndexes) {
    const struct {
        std::string transport;
        std::vector<int> indexes;
    } cases[] = {
        {"concrete_mixer", {0, 1, 2, 3, 4, 5, 6, 6, 6}},
        {"truck2", {0, 1, 2, 3, 4, 4, 4}},
        {"garbage_truck", {0, 1, 2, 3, 4, 4, 4, 7}},
        {"concrete_pump", {0, 2, 4, 6, 6, 6, 3, 5, 1}},
        {"g85_water_carrier", {0, 4, 3, 0, 5, 0}},
        {"aerial_platform", {2, 6, 6, 8, 3, 5, 4, 1, 0}},
    };
    for (const auto& c : cases) {
        const auto rows = get_puzzle(c.transport);
        ASSERT_TRUE(rows) << c.transport;
        EXPECT_EQ(part_indexes(*rows), c.indexes) << c.transport;
    }
}

TEST(PuzzleLayouts, EveryTransportHasALayoutAndTheTotalsHold) {
    std::size_t rows = 0;
    for (const PuzzleLayout& layout : content_tables().layouts) rows += layout.rows.size();
    // These totals must be changed together with the data when a layout or row is added or
    // removed.
    EXPECT_EQ(content_tables().layouts.size(), 38u);
    EXPECT_EQ(rows, 254u);
    for (const TransportRow& t : content_tables().transports) {
        EXPECT_TRUE(get_puzzle(t.name)) << t.name;
    }
    const auto depths = [](const std::string& transport) {
        std::set<int> steps;
        // The optional is kept in a variable because the loop runs over its contents. Looping over
        // a dereferenced temporary could leave the rows destroyed before the first step.
        const auto rows = get_puzzle(transport);
        for (const PuzzleRow& r : *rows) steps.insert(r.depth_step);
        return steps;
    };
    // A set is sorted, so its first and last entries are the lowest and highest depth steps.
    EXPECT_EQ(*depths("g87_move_tree").begin(), 21);
    EXPECT_EQ(*depths("g87_move_tree").rbegin(), 25);
    EXPECT_EQ(depths("g139_separate_garbage"), (std::set<int>{23, 24, 25, 45}));
}

TEST(PuzzleLayouts, UnknownNameHasNoLayoutAndAnswersAreCopies) {
    EXPECT_FALSE(get_puzzle("truck_crane"));
    EXPECT_FALSE(get_puzzle(""));
    std::vector<PuzzleRow> rows = *get_puzzle("soger");
    // Reverses the caller's rows and then asks again. The first row must still be part 5, which
    // shows that the change didn't reach the table.
    std::ranges::reverse(rows);
    EXPECT_EQ(get_puzzle("soger")->front(), (PuzzleRow{5, -62, 190, 2}));
}

}  // namespace
}  // namespace wy::game
