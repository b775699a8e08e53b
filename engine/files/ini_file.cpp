#include "engine/files/ini_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/files/fs.h"
#include "engine/files/keep_aside.h"

namespace wy::files {

namespace {

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string_view unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The length of the line break at text[i], 0 when there is none there. Any character an editor
// may take for a line end counts, so that what the reader sees as one line the writer writes as
// one line: \n, \r, \v, \f, and NEL, LS and PS in UTF-8.
std::size_t line_break_at(std::string_view text, std::size_t i) {
    const char c = text[i];
    if (c == '\n' || c == '\r' || c == '\v' || c == '\f') return 1;
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("\xC2\x85")) return 2;
    if (rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9")) return 3;
    return 0;
}

// Keeps one entry on one line whatever the text holds: every line break becomes a space.
std::string single_line(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (const std::size_t n = line_break_at(s, i)) {
            out += ' ';
            i += n;
        } else {
            out += s[i++];
        }
    }
    return out;
}

// Splits the text into lines at every line break.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t n = line_break_at(text, i)) {
            lines.push_back(text.substr(start, i - start));
            i += n;
            start = i;
        } else {
            ++i;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Text a settings file never holds unless it was damaged: a NUL byte or bytes that are not
// UTF-8.
bool looks_damaged(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0) return true;
        const std::size_t len = c < 0x80           ? 1
                                : (c >> 5) == 0x6  ? 2
                                : (c >> 4) == 0xE  ? 3
                                : (c >> 3) == 0x1E ? 4
                                                   : 0;
        if (len == 0 || i + len > text.size()) return true;
        for (std::size_t k = 1; k < len; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return true;
        }
        i += len;
    }
    return false;
}

// Works for const and non-const containers of sections or entries alike.
template <class Items>
auto* find_named(Items& items, const std::string& name) {
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const auto& item) { return item.name == name; });
    return it == items.end() ? nullptr : &*it;
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

bool IniFile::load() {
    sections_.clear();
    writable_ = true;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path_, ec))) return false;
    const std::optional<std::string> text = read_file(path_);
    if (!text) {
        writable_ = false;  // there, but unreadable: saving would lose it
        return false;
    }
    if (looks_damaged(*text)) writable_ = keep_aside(path_);
    parse(*text);
    return true;
}

bool IniFile::save() const { return writable_ && write_file_atomic(path_, serialise()); }

void IniFile::parse(const std::string& text) {
    std::string section;
    for (std::string_view line : split_lines(text)) {
        // Byte-order marks and spaces around them are not part of a line.
        for (line = trim(line); line.starts_with(kBom); line = trim(line)) {
            line.remove_prefix(kBom.size());
        }
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            if (close == std::string_view::npos) continue;
            section = std::string(trim(line.substr(1, close - 1)));
            if (!find_named(sections_, section)) sections_.push_back({section, {}});
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = trim(line.substr(0, equals));
        if (key.empty()) continue;
        write_string(section, std::string(key),
                     std::string(unquote(trim(line.substr(equals + 1)))));
    }
}

std::string IniFile::serialise() const {
    // Keys outside any section must come first, or they would be read back into the section
    // written before them.
    std::vector<const Section*> order;
    for (const Section& s : sections_) {
        if (s.name.empty())
            order.insert(order.begin(), &s);
        else
            order.push_back(&s);
    }
    std::string out;
    for (const Section* s : order) {
        if (!s->name.empty()) {
            if (!out.empty()) out += '\n';
            out += '[' + single_line(s->name) + "]\n";
        }
        for (const auto& [key, value] : s->entries) {
            out += single_line(key) + "=\"" + single_line(value) + "\"\n";
        }
    }
    return out;
}

const std::string* IniFile::find_value(const std::string& section, const std::string& key) const {
    const Section* s = find_named(sections_, section);
    const Entry* e = s ? find_named(s->entries, key) : nullptr;
    return e ? &e->value : nullptr;
}

std::string IniFile::read_string(const std::string& section, const std::string& key,
                                 const std::string& def) const {
    const std::string* value = find_value(section, key);
    return value ? *value : def;
}

double IniFile::read_real(const std::string& section, const std::string& key, double def) const {
    const std::string* value = find_value(section, key);
    if (!value) return def;
    std::string_view text = trim(*value);
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        return def;
    }
    return number;
}

void IniFile::write_string(const std::string& section, const std::string& key,
                           const std::string& value) {
    Section* s = find_named(sections_, section);
    if (!s) s = &sections_.emplace_back(Section{section, {}});
    if (Entry* e = find_named(s->entries, key)) {
        e->value = value;
    } else {
        s->entries.push_back({key, value});
    }
}

void IniFile::write_real(const std::string& section, const std::string& key, double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    write_string(section, key, std::string(buffer, result.ptr));
}

bool IniFile::key_exists(const std::string& section, const std::string& key) const {
    return find_value(section, key) != nullptr;
}

bool IniFile::section_exists(const std::string& section) const {
    return find_named(sections_, section) != nullptr;
}

void IniFile::key_delete(const std::string& section, const std::string& key) {
    if (Section* s = find_named(sections_, section)) {
        std::erase_if(s->entries, [&](const Entry& e) { return e.name == key; });
    }
}

}  // namespace wy::files
