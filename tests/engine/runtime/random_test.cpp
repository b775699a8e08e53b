/*
 * Checks that equal seeds give equal sequences within their ranges, and that picking and shuffling
 * neither repeat nor lose items.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"

namespace wy {
namespace {

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42);
    for (int i = 0; i < 200; ++i) {
        int v = a.irandom_range(3, 7);
        EXPECT_EQ(v, b.irandom_range(3, 7));
        EXPECT_TRUE(v >= 3 && v <= 7);
        double r = a.random_range(-1, 1);
        EXPECT_EQ(r, b.random_range(-1, 1));
        EXPECT_TRUE(r >= -1 && r < 1);
    }
    // A zero or negative bound yields 0.
    EXPECT_EQ(a.irandom(0), 0);
    EXPECT_EQ(a.irandom(-5), 0);
}

TEST(Random, DistinctAndShuffleKeepEveryItemOnce) {
    Random r(7);
    auto k = r.distinct(4, 10);
    EXPECT_EQ(k.size(), 4u);
    EXPECT_EQ(std::set<int>(k.begin(), k.end()).size(), 4u);
    EXPECT_TRUE(std::all_of(k.begin(), k.end(), [](int v) { return v >= 0 && v < 10; }));
    // Asking for 20 out of 3 gives just the 3 there are.
    EXPECT_EQ(r.distinct(20, 3).size(), 3u);
    std::vector<int> v{1, 2, 3, 4, 5, 6};
    r.shuffle(v);
    // Sorting removes the shuffled order, so only the contents are compared.
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(r.choose(std::vector<int>{9}), 9);
}

}  // namespace
}  // namespace wy
