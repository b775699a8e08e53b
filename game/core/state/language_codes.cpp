/*
 * Looks codes up by exact match, so "EN" and the "XX" placeholder both fail.
 */
#include "game/core/state/language_codes.h"

#include <algorithm>

namespace wy::game {

bool is_language_code(std::string_view code) {
    return std::find(language_codes.begin(), language_codes.end(), code) != language_codes.end();
}

}  // namespace wy::game
