/*
 * Looks up short translated texts by key and puts the caller's values into their placeholders. The
 * JSON compiled into the program is parsed and checked once, on first use, and kept as one list
 * per language whose positions follow the fixed key order. A controller instance holds a table
 * filled from these lists for global.current_mod, and qib_get_loc_text reads that table, so a
 * change of language shows only after the table is filled again. global.apk_os_version decides
 * which controller's table is read and which placeholder rules apply.
 */
#include "game/languages/package_texts.h"

#include <algorithm>
#include <array>
#include <map>

#include "embedded/package_text_files.h"
#include "game/core/run_objects.h"
#include "game/core/state/global_state.h"
#include "game/core/util/instances_named.h"

namespace wy::game {
namespace {

// The order is part of the data format: a text is found by its key's position, so "play_now" is
// entry 1 of each language's list. Adding or moving a key means changing the JSON's key list and
// every language list with it.
constexpr std::array<std::string_view, 9> table_keys = {"gc_ads",  "play_now",    "like_game",
                                                        "rate_us", "new_build",   "no_connection",
                                                        "ok",      "send_letter", "rate_it"};
constexpr std::array<std::string_view, 19> table_languages = {
    "ru", "en", "ar", "de", "es", "fa", "fr", "hi", "id", "it",
    "nl", "pl", "pt", "ro", "th", "tr", "uk", "vi", "zh"};
constexpr std::string_view maker = "Pexmoor";
constexpr std::string_view placeholder = "$_";
constexpr std::string_view other_placeholder = "_$";
constexpr std::string_view obj_QIB_name = "obj_QIB";

// Parsing runs with exceptions off, so malformed JSON gives a discarded value, which is not an
// object and so fails the validator's first check.
nlohmann::json embedded_doc() {
    const embedded::EmbeddedFile& file = embedded::package_text_files().front();
    return nlohmann::json::parse(file.data.begin(), file.data.end(), nullptr, false);
}

using Texts = std::map<std::string, std::vector<std::string>, std::less<>>;

// The compiled-in texts by language; a table that fails the validator gives none.
const Texts& texts() {
    static const Texts t = [] {
        Texts out;
        nlohmann::json doc = embedded_doc();
        // One problem in one language leaves the whole table empty, and the static keeps that
        // result for the rest of the run. In return, readers may rely on nine texts in each list.
        if (!validate_package_texts(doc).empty()) return out;
        for (auto& [code, list] : doc["languages"].items()) {
            out[code] = list.get<std::vector<std::string>>();
        }
        return out;
    }();
    return t;
}

std::string replace_first(std::string text, std::string_view with,
                          std::string_view mark = placeholder) {
    std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), with);
    return text;
}

// The stored text of the key, or the answer for a key not in the list or without a text.
std::optional<std::string> stored_text(const PackageTextTable& table, std::string_view key,
                                       bool& found) {
    // The flag lets callers tell a real text from the "invalid key" answer, which must not go
    // through placeholder replacement.
    found = false;
    auto at = std::find(table.loc_key.begin(), table.loc_key.end(), key);
    if (at == table.loc_key.end()) return "invalid key";
    auto index = static_cast<std::size_t>(at - table.loc_key.begin());
    // The two lists are filled separately, so a listed key can lack a value, as when loc_val is
    // still empty.
    if (index >= table.loc_val.size()) return std::nullopt;
    found = true;
    return table.loc_val[index];
}

// The pointer leads into the first matching instance, so it is good only while that instance
// lives; use it at once and don't keep it.
const PackageTextTable* table_of(std::string_view controller) {
    std::vector<PackageTextOwner*> owners = instances_with<PackageTextOwner>(controller);
    return owners.empty() ? nullptr : &owners.front()->package_texts;
}

}  // namespace

const std::vector<std::string>& package_text_keys() {
    static const std::vector<std::string> keys(table_keys.begin(), table_keys.end());
    return keys;
}

const std::vector<std::string>& package_text_languages() {
    static const std::vector<std::string> codes(table_languages.begin(), table_languages.end());
    return codes;
}

void qib_scr_loc_text(PackageTextTable& table) {
    table.loc_key = package_text_keys();
    auto found = texts().find(global.current_mod);
    // A code without texts leaves loc_val as it was: empty in a new table, the previous language's
    // texts in one filled before. There is no fall back to English here.
    if (found != texts().end()) table.loc_val = found->second;
}

std::optional<std::string> package_text(std::string_view code, std::string_view key) {
    auto language = texts().find(code);
    auto at = std::find(table_keys.begin(), table_keys.end(), key);
    if (language == texts().end() || at == table_keys.end()) return std::nullopt;
    // Needs no bounds check, because the validator let through only lists as long as table_keys.
    return language->second[static_cast<std::size_t>(at - table_keys.begin())];
}

std::optional<std::string> look_up_package_text(const PackageTextTable& table, std::string_view key,
                                                std::optional<std::string_view> a1,
                                                std::optional<std::string_view> a2) {
    bool found = false;
    std::optional<std::string> text = stored_text(table, key, found);
    if (!found) return text;
    if (a1) text = replace_first(std::move(*text), *a1);
    // The first "$_" is already gone by now, so a2 takes the next one: "$_ of $_" with "3" and
    // "10" becomes "3 of 10". An a2 without a1 is ignored.
    if (a1 && a2) text = replace_first(std::move(*text), *a2);
    return text;
}

std::optional<std::string> look_up_other_set_text(const PackageTextTable& table,
                                                  std::string_view key,
                                                  std::optional<std::string_view> a1) {
    bool found = false;
    std::optional<std::string> text = stored_text(table, key, found);
    if (!found || !a1) return text;
    text = replace_first(std::move(*text), *a1);
    // The same value fills both marks, one of each: "$_ / _$" with "5" becomes "5 / 5".
    return replace_first(std::move(*text), *a1, other_placeholder);
}

std::optional<std::string> qib_get_loc_text(std::string_view key,
                                            std::optional<std::string_view> a1,
                                            std::optional<std::string_view> a2) {
    const bool other_set = global.apk_os_version == 1;
    const PackageTextTable* table = table_of(other_set ? obj_QIB_name : obj_QIB_andr_name);
    if (!table) return std::nullopt;  // no controller: no table to read
    return other_set ? look_up_other_set_text(*table, key, a1)
                     : look_up_package_text(*table, key, a1, a2);
}

std::optional<std::string> qib_get_loc_text() { return "not enough parametres"; }

std::vector<std::string> validate_package_texts(const nlohmann::json& doc) {
    std::vector<std::string> problems;
    if (!doc.is_object() || !doc.contains("keys") || !doc["keys"].is_array() ||
        !doc.contains("languages") || !doc["languages"].is_object()) {
        // Returns at once, since the checks below index into both members.
        return {"expected the list \"keys\" and the object \"languages\""};
    }
    // Array comparison is sensitive to order, so the right keys in another order fail too.
    if (doc["keys"] != nlohmann::json(package_text_keys())) {
        problems.push_back("keys: expected the nine keys in table order");
    }
    const nlohmann::json& languages = doc["languages"];
    for (std::string_view code : table_languages) {
        std::string where = "languages." + std::string(code);
        if (!languages.contains(code)) {
            problems.push_back(where + ": missing");
            // Indexing a const JSON object with an absent key is undefined, so a missing language
            // must be skipped before its list is read.
            continue;
        }
        const nlohmann::json& list = languages[std::string(code)];
        if (!list.is_array() || list.size() != table_keys.size()) {
            problems.push_back(where + ": expected one text per key");
            continue;
        }
        for (std::size_t i = 0; i < table_keys.size(); ++i) {
            std::string at = where + "." + std::string(table_keys[i]);
            // The type test comes first because get<std::string>() throws on anything but a
            // string.
            if (!list[i].is_string() || list[i].get<std::string>().empty()) {
                problems.push_back(at + ": expected a text");
                continue;
            }
            const std::string text = list[i].get<std::string>();
            if (text.find_first_of("\r\n") != std::string::npos ||
                text.find(placeholder) != std::string::npos) {
                problems.push_back(at + ": holds a line break or a placeholder");
            }
            if (table_keys[i] == "gc_ads" && text.find(maker) == std::string::npos) {
                problems.push_back(at + ": does not name the maker");
            }
        }
    }
    for (auto& [code, list] : languages.items()) {
        if (std::find(table_languages.begin(), table_languages.end(), code) ==
            table_languages.end()) {
            problems.push_back("languages." + code + ": not a language of the table");
        }
    }
    return problems;
}

std::vector<std::string> validate_package_texts() { return validate_package_texts(embedded_doc()); }

}  // namespace wy::game
