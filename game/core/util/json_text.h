#pragma once
// Turning key = value; lists into JSON-like text. Nothing calls it.
#include <string>
#include <string_view>

namespace wy::game {

// Every " = " becomes ":" and every ";" becomes ",".
std::string convert_to_json(std::string_view text);

}  // namespace wy::game
