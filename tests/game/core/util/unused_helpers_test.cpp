// Helpers that nothing calls yet: fractional list positions, nearest elements, day numbers,
// the JSON-like text conversion and the older game numbering.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/state/global_state.h"
#include "game/core/util/arrays.h"
#include "game/core/util/dates.h"
#include "game/core/util/json_text.h"
#include "game/core/util/level_numbers.h"

namespace wy::game::test {
namespace {

TEST(ArrayLerp, TakesTheFractionOfTheWayAlongOpenOrClosed) {
    const std::vector<double> v = {0, 10, 30};
    struct Case {
        double t;
        bool closed;
        double expected;
    };
    const Case cases[] = {
        {0, false, 0},
        {0.25, false, 5},
        {0.5, false, 10},
        {0.75, false, 20},
        {1.25, false, 5},  // only the fraction counts
        {-0.25, false, 20},
        {0, true, 0},
        {1.0 / 3, true, 10},
        {5.0 / 6, true, 15},  // back to 0
        {std::numeric_limits<double>::quiet_NaN(), true, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(array_lerp(v, c.t, c.closed), c.expected, 1e-9) << c.t << " " << c.closed;
    EXPECT_EQ(array_lerp({}, 0.5, true), 0);
    EXPECT_EQ(array_lerp({7}, 0.5, false), 7);
    EXPECT_EQ(array_lerp({7}, 0.5, true), 7);
}

TEST(ArrayNear, FirstNearestIndexOrNoneForAnEmptyList) {
    EXPECT_EQ(array_near(4, {1, 5, 3, 5}), 1);
    EXPECT_EQ(array_near(4, {3, 5}), 0);  // a tie goes to the first
    EXPECT_EQ(array_near(-100, {3, 5}), 0);
    EXPECT_EQ(array_near(1, {}), -1);
}

TEST(Dates, MillisecondsSinceTheEpochAndFixedPositionTexts) {
    EXPECT_EQ(conv_time_gml(0), unix_epoch_day);
    EXPECT_EQ(conv_time_gml("86400000"), unix_epoch_day + 1);
    EXPECT_EQ(conv_time_gml(43200000.0), unix_epoch_day + 0.5);
    EXPECT_EQ(conv_time_gml("soon"), unix_epoch_day);  // no digit: 0 ms

    EXPECT_EQ(date_parce("1970-01-01 00:00:00"), unix_epoch_day);
    EXPECT_EQ(date_parce("1899-12-30 00:00:00"), 0);
    EXPECT_NEAR(date_parce("2021-12-09 00:00:01"), 44539 + 1.0 / 86400, 1e-9);
    EXPECT_EQ(date_parce("2000-03-01 12:00:00"), 36586.5);  // past a leap day
    // Each field is read where it stands; a short text leaves the rest at 0.
    EXPECT_EQ(date_parce("2021-12-09"), 44539);
    EXPECT_EQ(date_parce(std::nullopt), 0);
    // A month past 12 carries into the year.
    EXPECT_EQ(date_parce("2020-13-01 00:00:00"), date_parce("2021-01-01 00:00:00"));
    EXPECT_TRUE(std::isfinite(date_create_datetime(1e300, -1e300, 1, 0, 0, 0)));
}

TEST(ConvertToJson, AssignmentsBecomeColonsAndSemicolonsCommas) {
    EXPECT_EQ(convert_to_json("{ a = 1; b = 'x'; }"), "{ a:1, b:'x', }");
    EXPECT_EQ(convert_to_json("a=1"), "a=1");  // only a spaced equals sign
    EXPECT_EQ(convert_to_json(""), "");
}

TEST(GameNumbers, HousesOneAndTwoContinueTheNumbering) {
    global = GlobalState{};
    EXPECT_EQ(get_gameN(3), 3);
    global.house = 1;
    EXPECT_EQ(get_gameN(3), 21);
    global.house = 2;
    EXPECT_EQ(get_gameN(3), 35);
    check_lvlpack();
}

}  // namespace
}  // namespace wy::game::test
