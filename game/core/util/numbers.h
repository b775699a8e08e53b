#pragma once
// Tolerant numbers from stored values: texts from files and maps become numbers without ever
// failing, and numbers become texts the way the game writes them into logs and events.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/value.h"

namespace wy::game {

// 0 for a text without a digit; otherwise the number the text gives once its spaces are
// removed, or 0 when that is not a number. A number is itself. A non-finite result is 0.
double f_real(std::string_view text);
double f_real(const Value& value);
// A map value: null (undefined) and lists or maps are 0, a flag is 0 or 1.
double f_real(const nlohmann::json& value);
inline double f_real(const std::string& text) { return f_real(std::string_view(text)); }
inline double f_real(const char* text) { return f_real(std::string_view(text)); }
double f_real(double number);

// Like f_real, but a text is first stripped to its digits and the signs, points and exponent
// marks that follow a digit or start it ("12,5.5 kg" gives 125.5). An empty text is 0.
double safe_real(std::string_view text);
double safe_real(const Value& value);
double safe_real(const nlohmann::json& value);
inline double safe_real(const std::string& text) { return safe_real(std::string_view(text)); }
inline double safe_real(const char* text) { return safe_real(std::string_view(text)); }

// A number as text: whole numbers without a point ("12"), others in their shortest form.
std::string number_text(double number);
// A value as text: a text as it stands, a number as number_text gives it.
std::string value_text(const Value& value);

}  // namespace wy::game
