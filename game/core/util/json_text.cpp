/*
 * Rewrites the separators in a single pass from left to right.
 */
#include "game/core/util/json_text.h"

namespace wy::game {

std::string convert_to_json(std::string_view text) {
    constexpr std::string_view assign = " = ";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // "a = 1;" becomes "a:1,". Near the end substr returns a shorter piece, which simply does
        // not match.
        if (text.substr(i, assign.size()) == assign) {
            out += ':';
            i += assign.size();
        } else {
            out += text[i] == ';' ? ',' : text[i];
            ++i;
        }
    }
    return out;
}

}  // namespace wy::game
