// The progress store: stage counts, reading stored progress and saving it.
#include <gtest/gtest.h>

#include "engine/files/protected_map.h"
#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "tests/engine/files/temp_dir.h"

namespace wy::game::test {
namespace {

using nlohmann::json;

class ProgressStoreTest : public wy::testing::TempDirTest {
protected:
    // The global state outlives a single test, so it is reset here; otherwise progress set by one
    // test would be read by the next.
    ProgressStoreTest() { global = GlobalState{}; }
    // The base class is built before this member, so dir() is ready when the save folder is taken
    // from it.
    Runtime rt{{.seed = 1, .save_dir = dir().string()}};
};

TEST_F(ProgressStoreTest, StageCounts) {
    const std::pair<int, int> counts[] = {{0, 18}, {1, 14}, {2, 14}, {3, 12},  {4, 7},  {5, 13},
                                          {6, 8},  {7, 13}, {8, 0},  {9, 0},   {10, 0}, {11, 0},
                                          {12, 5}, {13, 3}, {14, 3}, {100, 0}, {-1, 0}};
    for (auto [house, stages] : counts) EXPECT_EQ(get_level_nums(house), stages) << house;
}

TEST_F(ProgressStoreTest, ReadsAreClampedIntoTheHouse) {
    // Reads are cut to the range from 0 to the stage count: 99 in house 1 gives 14, -3 gives 0,
    // 2.75 loses its fraction, and 8 under "4_ext" gives 7.
    global.progress = {{"0", 5},    {"1", 99},     {"2", -3},   {"3", "7"},
                       {"4", 2.75}, {"3_ext", 12}, {"4_ext", 8}};
    EXPECT_EQ(get_progress(0), 5);
    EXPECT_EQ(get_progress(1), 14);
    EXPECT_EQ(get_progress(2), 0);
    EXPECT_EQ(get_progress(3), 0);  // house progress is stored as a number
    EXPECT_EQ(get_progress(4), 2);
    EXPECT_EQ(get_progress(5), 0);  // never played
    EXPECT_EQ(get_progress(8), 0);
    EXPECT_EQ(get_progress_ext(3), 12);  // may equal the stage count
    EXPECT_EQ(get_progress_ext(4), 7);
}

TEST_F(ProgressStoreTest, SetProgressSavesAtOnce) {
    set_progress(3, 5);
    EXPECT_EQ(global.last_played_house, 3);
    EXPECT_EQ(global.last_played_stage, 5);
    set_progress_ext(3, 2);
    // A file that cannot be loaded becomes a null json, which fails the comparison below instead
    // of throwing.
    json saved = files::load_protected_map(path("player.map")).value_or(json());
    // The whole map is compared, so a stray key fails too. The second call adds only "3_ext" and
    // leaves the last played stage at 5.
    EXPECT_EQ(saved,
              (json{{"3", 5}, {"last_played_house", 3}, {"last_played_stage", 5}, {"3_ext", 2}}));
}

}  // namespace
}  // namespace wy::game::test
