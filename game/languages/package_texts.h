#pragma once
// The dialog kit's own texts: nine keys in a fixed order, with a text per key in each of the
// 19 languages (data/languages/package_texts.json, compiled in). The package controller holds
// the live table and rebuilds it at every room start; readers ask qib_get_loc_text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace wy::game {

// The two parallel lists of the live table. loc_val may be shorter than loc_key (empty until
// a language with texts has been built).
struct PackageTextTable {
    std::vector<std::string> loc_key;
    std::vector<std::string> loc_val;
};

// Held by the package controller; the lookup finds the table through it.
class PackageTextOwner {
public:
    virtual ~PackageTextOwner() = default;
    PackageTextTable package_texts;
};

// Replaces the key list and, when the current language has texts, the value list. For a code
// without texts ("XX" included) the value list stays as it was: there is no fallback language.
void qib_scr_loc_text(PackageTextTable& table);

// The text of `key` in the live table, the first "$_" filled by a1 and then the first "$_" of
// that result by a2. "invalid key" for a key not in the list; no text when the value list has
// no entry at the key's place. The overload without arguments answers "not enough parametres".
// While global.apk_os_version is 1 it reads the other set's twin table instead, where a1
// fills the first "$_" and then the first "_$" and a2 is ignored.
std::optional<std::string> qib_get_loc_text(std::string_view key,
                                            std::optional<std::string_view> a1 = std::nullopt,
                                            std::optional<std::string_view> a2 = std::nullopt);
std::optional<std::string> qib_get_loc_text();

// The same lookup over a given table.
std::optional<std::string> look_up_package_text(const PackageTextTable& table, std::string_view key,
                                                std::optional<std::string_view> a1,
                                                std::optional<std::string_view> a2);

// The same lookup over the other set's twin table.
std::optional<std::string> look_up_other_set_text(const PackageTextTable& table,
                                                  std::string_view key,
                                                  std::optional<std::string_view> a1);

// The compiled-in text of a live key in a language; none for a code or key without one.
std::optional<std::string> package_text(std::string_view code, std::string_view key);

// The keys in table order, and the languages that have texts.
const std::vector<std::string>& package_text_keys();
const std::vector<std::string>& package_text_languages();

// What is wrong with a table document ({"keys": [...], "languages": {code: [texts]}}): the
// nine keys in their order, every language with one non-empty text per key, no line break or
// placeholder, the maker's name in every offer line. Empty when it is whole.
std::vector<std::string> validate_package_texts(const nlohmann::json& doc);
// The same for the compiled-in table.
std::vector<std::string> validate_package_texts();

}  // namespace wy::game
