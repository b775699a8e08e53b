#include "engine/files/relaxed_json.h"

#include <string>

#include "engine/files/json_parse.h"

namespace wy::files {

namespace {

// Copies a string that starts at text[i] (its opening quote) into `out` as a double-quoted JSON
// string, and returns the index just past its closing quote (text.size() when unterminated,
// which leaves `out` unterminated too, so the strict parser rejects it).
std::size_t copy_string(std::string_view text, std::size_t i, std::string& out) {
    const char quote = text[i++];
    out += '"';
    while (i < text.size()) {
        const char c = text[i++];
        if (c == quote) {
            out += '"';
            return i;
        }
        if (c == '\\' && i < text.size()) {
            const char escaped = text[i++];
            if (escaped == '\'') {
                out += '\'';
            } else {
                out += '\\';
                out += escaped;
            }
        } else if (c == '"') {
            out += "\\\"";  // only reachable inside single quotes
        } else {
            out += c;
        }
    }
    return i;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Rewrites the relaxed form into strict JSON. A comma is dropped only when it follows a value
// and the next thing is a closing bracket, so "[,]" and "[1,,]" stay malformed.
std::string to_strict(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    char last = 0;  // last character written outside strings, spaces aside
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            i = copy_string(text, i, out);
            last = '"';
            continue;
        }
        if (c == ',' && last != 0 && last != '[' && last != '{' && last != ',' && last != ':') {
            std::size_t next = i + 1;
            while (next < text.size() && is_space(text[next])) ++next;
            if (next < text.size() && (text[next] == ']' || text[next] == '}')) {
                ++i;
                continue;
            }
        }
        out += c;
        if (!is_space(c)) last = c;
        ++i;
    }
    return out;
}

}  // namespace

std::optional<nlohmann::json> parse_relaxed_json(std::string_view text) {
    return parse_json(to_strict(text));
}

}  // namespace wy::files
