/*
 * Copies a transport's puzzle rows out of the content tables; a layout with no rows gives an empty
 * list, not nothing.
 */
#include "game/content/puzzles.h"

namespace wy::game {

std::optional<std::vector<PuzzleRow>> get_puzzle(std::string_view transport) {
    const PuzzleLayout* layout = content_tables().layout(transport);
    if (!layout) return std::nullopt;
    return layout->rows;
}

}  // namespace wy::game
