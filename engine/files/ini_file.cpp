#include "engine/files/ini_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/files/fs.h"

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

// Keeps one entry on one line whatever the text holds.
std::string single_line(std::string s) {
    std::replace_if(
        s.begin(), s.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return s;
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
    const std::optional<std::string> text = read_file(path_);
    if (!text) return false;
    parse(*text);
    return true;
}

bool IniFile::save() const { return write_file_atomic(path_, serialise()); }

void IniFile::parse(const std::string& text) {
    std::string_view rest(text);
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
    std::string section;
    while (!rest.empty()) {
        const auto end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = trim(line);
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
