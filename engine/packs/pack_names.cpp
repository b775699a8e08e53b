/*
 * Splits, checks and compares pack names as plain text, without touching the disk. Splitting does
 * not validate, so a caller that needs valid names must check each piece itself.
 */
#include "engine/packs/pack_names.h"

namespace wy {
namespace {

constexpr std::size_t max_name_length = 200;

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

}  // namespace

std::vector<std::string> split_pack_request(std::string_view request) {
    std::vector<std::string> names;
    while (true) {
        std::size_t comma = request.find(',');
        // Without a comma, substr() takes the rest of the text, which is the last piece.
        std::string_view piece = trim(request.substr(0, comma));
        // "house,, hospital" gives "house" and "hospital".
        if (!piece.empty()) names.emplace_back(piece);
        if (comma == std::string_view::npos) return names;
        request.remove_prefix(comma + 1);
    }
}

bool is_valid_pack_name(std::string_view name) {
    if (name.empty() || name.size() > max_name_length) return false;
    // True while the current segment has no characters yet, which is how an empty segment is
    // caught.
    bool segment_start = true;
    for (char c : name) {
        if (c == '/') {
            if (segment_start) return false;  // leading '/' or "//"
            segment_start = true;
        } else if (is_name_char(c)) {
            segment_start = false;
        } else {
            return false;
        }
    }
    return !segment_start;  // no trailing '/'
}

bool pack_contains(std::string_view pack, std::string_view name) {
    if (name.size() < pack.size() || name.substr(0, pack.size()) != pack) return false;
    // The '/' test keeps "house" from containing "household". The index is valid because name is
    // longer than pack at that point.
    return name.size() == pack.size() || name[pack.size()] == '/';
}

}  // namespace wy
