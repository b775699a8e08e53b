#pragma once
// The assembly puzzle of each transport: the part pictures, where each belongs on the
// machine's contour and how the placed parts stack.
#include <optional>
#include <string_view>
#include <vector>

#include "game/content/content_tables.h"

namespace wy::game {

// The layout's rows in table order, a copy the caller may reorder; nothing for a name that
// is not a transport.
std::optional<std::vector<PuzzleRow>> get_puzzle(std::string_view transport);

}  // namespace wy::game
