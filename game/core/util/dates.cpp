/*
 * Computes day numbers by counting whole days from 1970 to the first of the month, then adding the
 * epoch's day number, the day of the month and the time as a fraction. date_parce cuts its fields
 * from the text and goes through the same sum, so fields beyond their range run on there too.
 */
#include "game/core/util/dates.h"

#include <algorithm>
#include <cmath>

#include "game/core/util/numbers.h"

namespace wy::game {
namespace {

constexpr double seconds_per_day = 86400;
constexpr double ms_per_day = seconds_per_day * 1000;
constexpr double year_limit = 1e6;  // keeps the day arithmetic exact

double finite(double v) { return std::isfinite(v) ? v : 0; }

// Days from 1 January 1970 to the first of the month, proleptic Gregorian calendar.
double days_from_civil(long long y, long long m) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first to round down.
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For January 1970, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 -
    // 719468 gives day 0.
    return static_cast<double>(era * 146097 + doe - 719468);
}

}  // namespace

double date_create_datetime(double year, double month, double day, double hour, double minute,
                            double second) {
    double m0 = std::clamp(std::floor(finite(month)) - 1, -12 * year_limit, 12 * year_limit);
    double y = std::clamp(std::floor(finite(year)) + std::floor(m0 / 12), -year_limit, year_limit);
    // Month 14 of 2023 has m0 = 13: the year becomes 2024 and the remaining 1 is February. Month 0
    // floors to -1 and gives December of the year before.
    m0 -= 12 * std::floor(m0 / 12);
    double days = days_from_civil(static_cast<long long>(y), static_cast<long long>(m0) + 1);
    double time = finite(hour) * 3600 + finite(minute) * 60 + finite(second);
    return unix_epoch_day + days + (finite(day) - 1) + time / seconds_per_day;
}

double conv_time_gml(const Value& milliseconds) {
    return unix_epoch_day + f_real(milliseconds) / ms_per_day;
}

double date_parce(const std::optional<std::string>& text) {
    if (!text) return 0;
    // Positions count from 1, as the format is written.
    auto field = [&](std::size_t first, std::size_t length) {
        // substr throws when it starts past the end; with this test a text holding just a date
        // gets midnight as its time.
        if (first - 1 >= text->size()) return 0.0;
        return f_real(text->substr(first - 1, length));
    };
    return date_create_datetime(field(1, 4), field(6, 2), field(9, 2), field(12, 2), field(15, 2),
                                field(18, 2));
}

}  // namespace wy::game
