/*
 * Checks that stored_int turns a double into an int between two bounds: fractions are cut towards
 * zero, finite values beyond a bound become that bound, and NaN and both infinities give the
 * fallback.
 */
#include "engine/files/stored_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace wy::files {
namespace {

TEST(StoredNumber, AnyDoubleBecomesAnIntInRange) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        int lo, hi, fallback, expected;
    };
    // The distinct fallbacks show which path was taken: -1e300 gives the bound 0, not 5, while
    // -inf gives 7.
    const Case cases[] = {
        {3.9, 0, 10, -1, 3},
        {-3.9, -10, 10, 0, -3},
        {1e300, 0, 18, 0, 18},
        {-1e300, 0, 18, 5, 0},
        {nan, 0, 18, 5, 5},
        {inf, 0, 18, 5, 5},
        {-inf, 0, 18, 7, 7},
        {1e300, INT_MIN, INT_MAX, 0, INT_MAX},
        {-1e300, INT_MIN, INT_MAX, 0, INT_MIN},
        {2147483647.5, INT_MIN, INT_MAX, 0, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(stored_int(c.value, c.lo, c.hi, c.fallback), c.expected);
    }
}

}  // namespace
}  // namespace wy::files
