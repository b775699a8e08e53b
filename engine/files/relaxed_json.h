#pragma once
// JSON as the game writes it by hand: strings may be in single quotes (\' inside them is a
// quote), and a list or object may end with a comma before its closing bracket. Everything else
// is strict JSON.
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace wy::files {

// The decoded value; nullopt when the text is malformed or nests deeper than max_json_depth.
// Never throws.
std::optional<nlohmann::json> parse_relaxed_json(std::string_view text);

}  // namespace wy::files
