#pragma once
// The bytes of a protected map file around any body, valid or not, so tests can store bodies
// that save_protected_map would never write (deep nesting, hostile numbers).
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace wy::testing {

inline std::string protected_map_bytes(std::string_view body) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : body) {
        crc ^= static_cast<unsigned char>(ch);
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    char checksum[9];
    std::snprintf(checksum, sizeof checksum, "%08x", crc ^ 0xFFFFFFFFu);
    return "WYMAP 1 " + std::to_string(body.size()) + " " + checksum + "\n" + std::string(body);
}

// A JSON object whose value under "k" is nested `depth` lists deep.
inline std::string nested_body(int depth) {
    return "{\"k\":" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}";
}

}  // namespace wy::testing
