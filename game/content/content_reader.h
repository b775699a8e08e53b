#pragma once
// Strict access to a parsed data file: every accessor checks the shape it expects and throws
// ContentError naming the file and the field ("puzzles.json: layouts[4].rows[2][1]: ...").
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace wy::game {

class ContentField {
public:
    // `file` names the data file, `path` the field inside it (empty for the whole file).
    ContentField(const nlohmann::json& value, std::string file, std::string path = {});

    // Parses a whole file; a fault names the file.
    static nlohmann::json parse_file(std::string_view name, std::string_view text);

    // Object access: a key that must be there, one that may be, and the check that the object
    // holds no key beyond `allowed`.
    ContentField at(std::string_view key) const;
    std::optional<ContentField> find(std::string_view key) const;
    void only_keys(std::initializer_list<std::string_view> allowed) const;
    std::vector<std::pair<std::string, ContentField>> members() const;

    // Array access; `size`, when given, is the exact length required.
    std::vector<ContentField> items(std::optional<std::size_t> size = std::nullopt) const;

    int as_int() const;
    double as_number() const;
    bool as_bool() const;
    std::string as_text() const;
    std::vector<int> as_ints(std::optional<std::size_t> size = std::nullopt) const;
    std::vector<std::string> as_texts() const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    ContentField member(const nlohmann::json& value, const std::string& key) const;
    ContentField element(const nlohmann::json& value, std::size_t index) const;

    const nlohmann::json* value_;
    std::string file_;
    std::string path_;
};

}  // namespace wy::game
