#pragma once
// The one way saved JSON is decoded. Nesting is limited before anything is built: the library
// copies and prints values recursively, so a hostile file nested thousands deep would overflow
// the stack on every start.
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace wy::files {

// Deeper than any file the game writes (a few levels) and far from the stack's limit.
inline constexpr int max_json_depth = 64;

// The decoded value; nullopt when the text is not strict JSON or its lists and objects nest
// deeper than `max_depth`. Never throws.
std::optional<nlohmann::json> parse_json(std::string_view text, int max_depth = max_json_depth);

}  // namespace wy::files
