#pragma once
// Dates as day numbers: days since 30 December 1899, 00:00, the time of day as the fraction
// (1 January 1970 is day 25569). Neither function below has a caller yet.
#include <optional>
#include <string>

#include "engine/core/value.h"

namespace wy::game {

constexpr double unix_epoch_day = 25569;

// The day number of a date and time; a month outside 1-12 carries into the year, days, hours,
// minutes and seconds beyond their ranges run on. Non-finite fields count as 0.
double date_create_datetime(double year, double month, double day, double hour, double minute,
                            double second);

// Milliseconds since 1 January 1970, 00:00:00 (a number, or a text read with f_real), as a
// day number.
double conv_time_gml(const Value& milliseconds);

// "yyyy-mm-dd hh:mm:ss" read at its fixed character positions, each field through f_real, as a
// day number; 0 for no text.
double date_parce(const std::optional<std::string>& text);

}  // namespace wy::game
