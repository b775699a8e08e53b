/*
 * Walks a parsed JSON document while remembering the position, so that a fault can name its place.
 * Readers start from a ContentField for the whole file and step down with at, find, members or
 * items; each step makes a new ContentField with a longer path, and the as_ functions check the
 * type before copying the value out. Failed checks throw through fail, so a caller never gets a
 * default in place of a bad value. Fields point into the document, which must outlive them.
 */
#include "game/content/content_reader.h"

#include <algorithm>

#include "game/content/content_tables.h"

namespace wy::game {

ContentField::ContentField(const nlohmann::json& value, std::string file, std::string path)
    : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

// Joins with a dot except at the top, where the path is empty: "rows" under layouts[4] gives
// layouts[4].rows.
ContentField ContentField::member(const nlohmann::json& value, const std::string& key) const {
    return ContentField(value, file_, path_.empty() ? key : path_ + "." + key);
}

ContentField ContentField::element(const nlohmann::json& value, std::size_t index) const {
    return ContentField(value, file_, path_ + "[" + std::to_string(index) + "]");
}

nlohmann::json ContentField::parse_file(std::string_view name, std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(std::string(name) + ": not valid JSON: " + e.what());
    }
}

void ContentField::fail(const std::string& problem) const {
    throw ContentError(file_ + (path_.empty() ? "" : ": " + path_) + ": " + problem);
}

ContentField ContentField::at(std::string_view key) const {
    std::optional<ContentField> field = find(key);
    if (!field) fail("missing field '" + std::string(key) + "'");
    return *field;
}

std::optional<ContentField> ContentField::find(std::string_view key) const {
    if (!value_->is_object()) fail("expected an object");
    const auto it = value_->find(key);
    // Only an absent key gives nothing. A key holding null is returned as a field, and the typed
    // accessors then refuse it.
    if (it == value_->end()) return std::nullopt;
    return member(*it, std::string(key));
}

void ContentField::only_keys(std::initializer_list<std::string_view> allowed) const {
    if (!value_->is_object()) fail("expected an object");
    for (const auto& item : value_->items()) {
        if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
            fail("unknown field '" + item.key() + "'");
        }
    }
}

std::vector<std::pair<std::string, ContentField>> ContentField::members() const {
    if (!value_->is_object()) fail("expected an object");
    std::vector<std::pair<std::string, ContentField>> result;
    // The library's default object keeps its keys sorted, so the result follows key order, not the
    // order in the file.
    for (const auto& item : value_->items()) {
        result.emplace_back(item.key(), member(item.value(), item.key()));
    }
    return result;
}

std::vector<ContentField> ContentField::items(std::optional<std::size_t> size) const {
    if (!value_->is_array()) fail("expected a list");
    if (size && value_->size() != *size) {
        fail("expected " + std::to_string(*size) + " entries, found " +
             std::to_string(value_->size()));
    }
    std::vector<ContentField> result;
    for (std::size_t i = 0; i < value_->size(); ++i) {
        result.push_back(element((*value_)[i], i));
    }
    return result;
}

int ContentField::as_int() const {
    // A number written as 3.0 is refused, since the parser stores it as floating point.
    if (!value_->is_number_integer()) fail("expected a whole number");
    return value_->get<int>();
}

double ContentField::as_number() const {
    // Accepts whole numbers too, so both 1 and 1.5 pass.
    if (!value_->is_number()) fail("expected a number");
    return value_->get<double>();
}

bool ContentField::as_bool() const {
    if (!value_->is_boolean()) fail("expected true or false");
    return value_->get<bool>();
}

std::string ContentField::as_text() const {
    if (!value_->is_string()) fail("expected a text");
    return value_->get<std::string>();
}

std::vector<int> ContentField::as_ints(std::optional<std::size_t> size) const {
    std::vector<int> result;
    // items checks the size before any element is read, and a bad element is named by its index,
    // such as dims[3].
    for (const ContentField& item : items(size)) result.push_back(item.as_int());
    return result;
}

std::vector<std::string> ContentField::as_texts() const {
    std::vector<std::string> result;
    for (const ContentField& item : items()) result.push_back(item.as_text());
    return result;
}

}  // namespace wy::game
