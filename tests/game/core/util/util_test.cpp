// The utilities: tolerant numbers, wrapping and interpolation, list helpers and the names
// analytics carries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/state/global_state.h"
#include "game/core/util/arithmetic.h"
#include "game/core/util/arrays.h"
#include "game/core/util/names.h"
#include "game/core/util/numbers.h"

namespace wy::game::test {
namespace {

using nlohmann::json;

TEST(NumbersTest, FReal) {
    // Blanks are dropped wherever they stand, so "1 2" reads as 12. One stray letter makes the
    // whole text 0, as in "12abc", and a number too large for a double, such as 1e999, gives 0 and
    // not infinity.
    const std::pair<const char*, double> texts[] = {
        {" 12 ", 12}, {"abc", 0},   {"", 0},      {"1 2", 12}, {"-3.5", -3.5},
        {"+4", 4},    {"12abc", 0}, {"1e999", 0}, {"0x10", 0}, {"inf", 0},
    };
    for (auto [text, number] : texts) EXPECT_EQ(f_real(text), number) << text;
    EXPECT_EQ(f_real(json()), 0);  // undefined
    EXPECT_EQ(f_real(json(7)), 7);
    EXPECT_EQ(f_real(json("8")), 8);
    // An array is neither a number nor a text, so it reads as 0 even when its one element is a
    // number.
    EXPECT_EQ(f_real(json::array({1})), 0);
    EXPECT_EQ(f_real(Value(2.5)), 2.5);
    EXPECT_EQ(f_real(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(f_real(std::nan("")), 0);
}

TEST(NumbersTest, SafeReal) {
    // Unlike f_real, this picks the number out of the text around it: "12,5.5 kg" loses the comma,
    // the blank and the letters and leaves 125.5. An e counts as an exponent only after a digit,
    // so "1e2" is 100 but "e5" is 5.
    const std::pair<const char*, double> texts[] = {
        {"12,5.5 kg", 125.5}, {"--5", -5}, {"e5", 5}, {"", 0}, {"x1y2", 12}, {"1e2", 100},
    };
    for (auto [text, number] : texts) EXPECT_EQ(safe_real(text), number) << text;
    EXPECT_EQ(safe_real(json()), 0);
    EXPECT_EQ(safe_real(Value(3)), 3);
}

TEST(NumbersTest, NumberText) {
    EXPECT_EQ(number_text(12), "12");
    EXPECT_EQ(number_text(-3), "-3");
    EXPECT_EQ(number_text(0.25), "0.25");
    EXPECT_EQ(value_text(Value("abc")), "abc");
}

TEST(ArithmeticTest, Wrap) {
    // The highest value belongs to the range, so 0 to 4 holds five values and wrapping moves by 5:
    // 7 becomes 2, and -6 becomes 4 after two turns.
    const std::pair<int, int> with_highest_4[] = {{5, 0},  {7, 2}, {-1, 4}, {-5, 0},
                                                  {-6, 4}, {4, 4}, {0, 0}};
    for (auto [value, wrapped] : with_highest_4) EXPECT_EQ(wrap(value, 4), wrapped) << value;
    EXPECT_EQ(wrap(3, 0), 0);
    EXPECT_EQ(wrap(3, -1), 0);  // an empty range, no division by zero
}

TEST(ArithmeticTest, Lecf) {
    EXPECT_EQ(lecf(0, 10, -1), 0);
    EXPECT_EQ(lecf(0, 10, 11), 1);
    // The third argument's share of the way from the first to the second: (2.5 - 0) / (10 - 0) =
    // 0.25, held between 0 and 1 outside the range.
    EXPECT_DOUBLE_EQ(lecf(0, 10, 2.5), 0.25);
    // A range of no width would divide by zero; a value at the bound counts as fully along, one
    // below it as 0.
    EXPECT_EQ(lecf(5, 5, 5), 1);
    EXPECT_EQ(lecf(5, 5, 4), 0);
}

TEST(ArithmeticTest, AttentionCycles) {
    global = GlobalState{};
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        attention();
        seen.push_back(global.prevAttention);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0, 1}));
}

TEST(ArraysTest, Helpers) {
    std::vector<double> v = {10, 20, 40};
    EXPECT_DOUBLE_EQ(array_lval(v, 0.5), 15);
    // The whole part picks the element and the fraction goes on towards the next: 20 + 0.25 * (40
    // - 20) = 25.
    EXPECT_DOUBLE_EQ(array_lval(v, 1.25), 25);
    EXPECT_EQ(array_lval(v, 2), 40);
    EXPECT_EQ(array_lval(v, 7), 40);  // never past the end
    EXPECT_EQ(array_lval(v, -2), 10);
    EXPECT_EQ(array_lval({}, 0), 0);

    std::vector<int> a = {1, 2, 1};
    EXPECT_EQ(array_remVals(a, 1), (std::vector<int>{2}));
    // Nothing is left of {1, 2, 1} without 1 and 2, and that comes back as nullopt, not as an
    // empty list.
    EXPECT_EQ(array_remVals(a, 1, 2), std::nullopt);
    EXPECT_EQ(array_remVals(a), a);
    EXPECT_EQ(array_merge(a, std::vector<int>{3}, std::vector<int>{}),
              (std::vector<int>{1, 2, 1, 3}));
    EXPECT_EQ(array_find(a, 2), 1);
    EXPECT_EQ(array_find(a, 9), -1);
}

TEST(NamesTest, HousesRoomsAndGameTypes) {
    global = GlobalState{};
    EXPECT_EQ(get_name_house(0), "red_house");
    EXPECT_EQ(get_name_house(10), "new_house");
    EXPECT_EQ(get_name_house(14), "earth_day");
    EXPECT_EQ(get_name_house(15), std::nullopt);
    EXPECT_EQ(get_name_house(100), std::nullopt);
    global.racing_india_on = 1;
    EXPECT_EQ(get_name_house(100), "diwali");
    // The India flag is still 1 here, so this also fixes the order: with both flags on, Halloween
    // wins.
    global.racing_halloween_on = 1;
    EXPECT_EQ(get_name_house(100), "halloween");

    EXPECT_EQ(get_name_room(1), "rm_test_menu_map");
    EXPECT_EQ(get_name_room(20), "rm_pause");
    for (int room : {2, 5, 8, 21, -1}) EXPECT_EQ(get_name_room(room), std::nullopt) << room;
    EXPECT_EQ(get_name_analytics(1, 6), "start");
    EXPECT_EQ(get_name_analytics(1, 1), std::nullopt);
    EXPECT_EQ(get_name_analytics(2, 5), "racing");
    EXPECT_EQ(get_name_analytics(2, 14), "repair");
    EXPECT_EQ(get_name_analytics(2, 7), std::nullopt);
    EXPECT_EQ(get_name_analytics(3, 11), std::nullopt);
}

}  // namespace
}  // namespace wy::game::test
