/*
 * Converts texts, stored values and JSON into finite numbers, and numbers back into text. The
 * f_real overloads sort out the kind of value and pass what they read through the one for double,
 * which turns infinities and NaN into 0. safe_real differs for texts alone, which filter_number
 * strips before f_real parses them.
 */
#include "game/core/util/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace wy::game {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Keeps digits, and a sign, point or exponent mark only at the start or right after a digit.
std::string filter_number(std::string_view text) {
    std::string out;
    // Starts true so that a leading sign is kept. Skipped characters leave it unchanged: "$-5"
    // gives "-5", while the second sign of "--5" is dropped.
    bool after_digit = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (is_digit(c)) {
            out += c;
            after_digit = true;
        } else if (c == '+' || c == '-' || c == '.' || c == 'e') {
            if (!after_digit) continue;
            after_digit = false;
            // An 'e' that opens the text is dropped but still clears after_digit, so "e-5" gives
            // "5".
            if (!(c == 'e' && i == 0)) out += c;
        }
    }
    return out;
}

}  // namespace

double f_real(std::string_view text) {
    if (std::none_of(text.begin(), text.end(), is_digit)) return 0;
    std::string compact;
    for (char c : text) {
        if (c != ' ') compact += c;
    }
    std::string_view digits = compact;
    // from_chars accepts a leading minus but no plus.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    double number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text has to be consumed: "12kg" gives 0 here, while safe_real strips it to 12. A
    // number too large for a double, such as "1e999", is reported as an error and gives 0 too.
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return f_real(number);
}

double f_real(double number) { return std::isfinite(number) ? number : 0; }

double f_real(const Value& value) {
    return value.is_number() ? f_real(value.number()) : f_real(value.text());
}

double f_real(const nlohmann::json& value) {
    if (value.is_number()) return f_real(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) return f_real(value.get_ref<const std::string&>());
    return 0;
}

double safe_real(std::string_view text) {
    if (text.empty()) return 0;
    return f_real(filter_number(text));
}

double safe_real(const Value& value) {
    return value.is_number() ? f_real(value.number()) : safe_real(value.text());
}

double safe_real(const nlohmann::json& value) {
    if (value.is_string()) return safe_real(value.get_ref<const std::string&>());
    return f_real(value);
}

std::string number_text(double number) {
    // Whole numbers below the limit fit long long exactly. This path writes 1000000 in full, where
    // the shortest form would be "1e+06".
    if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15) {
        return std::to_string(static_cast<long long>(number));
    }
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

std::string value_text(const Value& value) {
    return value.is_number() ? number_text(value.number()) : value.text();
}

}  // namespace wy::game
