/*
 * Stores a JSON object behind a one-line header holding the body's length and checksum, and loads
 * it back only when both match. save_protected_map dumps the body first, because the header is
 * computed from those exact bytes. load_protected_map works in the opposite order: it splits off
 * the header, checks its fields, checks the body against them and only then parses the JSON. A
 * failure at any of these steps gives nullopt.
 */
#include "engine/files/protected_map.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/files/fs.h"
#include "engine/files/json_parse.h"

namespace wy::files {

namespace {

// Header line: "WYMAP <version> <body length> <CRC-32 of the body, 8 lowercase hex digits>".
constexpr std::string_view kMagic = "WYMAP";
// Loading accepts this number only, so raising it makes files saved earlier unreadable unless
// load_protected_map learns to take both.
constexpr unsigned kVersion = 1;

constexpr std::array<std::uint32_t, 256> make_crc_table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Each step shifts one bit out on the right and folds in the reflected CRC-32 polynomial
        // when that bit was 1.
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

// CRC-32 as zip and PNG use it.
std::uint32_t crc32(std::string_view bytes) {
    static constexpr std::array<std::uint32_t, 256> table = make_crc_table();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string hex8(std::uint32_t value) {
    char buffer[8];
    // Filled from the last digit backwards, which keeps leading zeros: 0x1F becomes "0000001f".
    // The loader insists on all eight digits.
    for (int i = 7; i >= 0; --i, value >>= 4) buffer[i] = "0123456789abcdef"[value & 0xF];
    return std::string(buffer, 8);
}

// Parses a whole field as an unsigned number in the given base.
template <class Number>
bool parse_field(std::string_view field, Number& out, int base = 10) {
    const auto [ptr, error] = std::from_chars(field.data(), field.data() + field.size(), out, base);
    // from_chars stops at the first character that doesn't fit, so "12x" would pass as 12 without
    // the end check.
    return !field.empty() && error == std::errc() && ptr == field.data() + field.size();
}

std::vector<std::string_view> split_on_spaces(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const auto space = line.find(' ', start);
        // At the last field space is npos, and substr cuts the huge count down to the rest of the
        // line. Two spaces in a row give an empty field, which upsets the header's count of four.
        fields.push_back(line.substr(start, space - start));
        if (space == std::string_view::npos) return fields;
        start = space + 1;
    }
}

}  // namespace

std::optional<nlohmann::json> load_protected_map(const std::string& path) {
    const std::optional<std::string> file = read_file(path);
    if (!file) return std::nullopt;
    const std::string_view bytes(*file);
    const auto line_end = bytes.find('\n');
    if (line_end == std::string_view::npos) return std::nullopt;
    const std::vector<std::string_view> header = split_on_spaces(bytes.substr(0, line_end));
    const std::string_view body = bytes.substr(line_end + 1);

    unsigned version = 0;
    std::size_t length = 0;
    std::uint32_t checksum = 0;
    if (header.size() != 4 || header[0] != kMagic || !parse_field(header[1], version) ||
        version != kVersion || !parse_field(header[2], length) || header[3].size() != 8 ||
        !parse_field(header[3], checksum, 16)) {
        return std::nullopt;
    }
    // The length must match exactly, so both a cut-off body and extra bytes after it are refused.
    if (length != body.size() || checksum != crc32(body)) return std::nullopt;

    std::optional<nlohmann::json> map = parse_json(body);
    if (!map || !map->is_object()) return std::nullopt;
    return map;
}

bool save_protected_map(const std::string& path, const nlohmann::json& map) {
    if (!map.is_object()) return false;
    // The replace handler writes U+FFFD for bytes that aren't UTF-8, where the default handler
    // would throw.
    const std::string body = map.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string header = std::string(kMagic) + ' ' + std::to_string(kVersion) + ' ' +
                               std::to_string(body.size()) + ' ' + hex8(crc32(body)) + '\n';
    return write_file_atomic(path, header + body);
}

}  // namespace wy::files
