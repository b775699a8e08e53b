#pragma once
// The 19 languages the game speaks, in the order of the language screen. "XX" stands for
// "none chosen yet".
#include <array>
#include <string_view>

namespace wy::game {

inline constexpr std::array<std::string_view, 19> language_codes = {
    "en", "ru", "es", "hi", "id", "tr", "ar", "de", "vi", "fr",
    "it", "pl", "pt", "th", "zh", "uk", "nl", "fa", "ro"};
inline constexpr std::string_view no_language = "XX";

bool is_language_code(std::string_view code);

}  // namespace wy::game
