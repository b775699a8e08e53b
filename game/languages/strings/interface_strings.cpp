/*
 * Reads the embedded JSON once into a table and answers text lookups from it. Each lookup first
 * asks knows whether the language is meant to have the text, and falls back to English when it
 * isn't or when the entry is absent. Reading never stops the program: faults are collected as
 * problems, and validate_interface_strings returns them together with the gaps and extras found by
 * comparing the table with the language lists.
 */
#include "game/languages/strings/interface_strings.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "embedded/language_files.h"
#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/state/language_codes.h"

namespace wy::game {
namespace {

// The order must match InterfaceText, whose values are cast to indexes into this array and into
// Table::english.
constexpr std::array<std::string_view, 4> text_keys = {"loading", "ok", "conn_error",
                                                       "select_lang"};

// The languages each text knows. Hebrew, Japanese and Korean have no screen title.
constexpr std::array<std::string_view, 21> dialog_languages = {
    "ru", "ar", "de", "es", "fa", "fr", "he", "hi", "id", "it", "ja",
    "ko", "nl", "pl", "pt", "ro", "th", "tr", "uk", "vi", "zh"};
constexpr std::array<std::string_view, 3> without_title = {"he", "ja", "ko"};

bool knows(InterfaceText text, std::string_view code) {
    bool listed =
        std::find(dialog_languages.begin(), dialog_languages.end(), code) != dialog_languages.end();
    if (text != InterfaceText::select_lang) return listed;
    return listed &&
           std::find(without_title.begin(), without_title.end(), code) == without_title.end();
}

// std::less<> lets the outer map be searched with a string_view; the inner maps need a std::string
// key.
struct Table {
    std::array<std::string, 4> english;
    std::map<std::string, std::map<std::string, std::string>, std::less<>> languages;
    std::vector<std::string> problems;
};

std::string as_text(const nlohmann::json& j) { return j.is_string() ? j.get<std::string>() : ""; }

Table read_table() {
    Table t;
    const embedded::EmbeddedFile& file = embedded::language_files().front();
    // The last argument turns exceptions off: text that can't be parsed gives a value that is no
    // object, and the check below reports it. The English texts then stay empty, and lookups
    // return empty strings.
    nlohmann::json doc = nlohmann::json::parse(file.data.begin(), file.data.end(), nullptr, false);
    if (!doc.is_object() || !doc.contains("english") || !doc.contains("languages") ||
        !doc["english"].is_object() || !doc["languages"].is_object()) {
        t.problems.push_back(std::string(file.name) +
                             ": expected the objects \"english\" and \"languages\"");
        return t;
    }
    for (std::size_t i = 0; i < text_keys.size(); ++i) {
        t.english[i] = as_text(doc["english"].value(std::string(text_keys[i]), nlohmann::json()));
        if (t.english[i].empty()) {
            t.problems.push_back("english." + std::string(text_keys[i]) + ": missing");
        }
    }
    for (auto& [code, texts] : doc["languages"].items()) {
        if (!texts.is_object()) {
            t.problems.push_back("languages." + code + ": expected an object");
            continue;
        }
        for (auto& [key, value] : texts.items()) {
            // A bad entry is reported and left out, so a known text with a number as its value is
            // listed here and again as missing in table_problems.
            if (!value.is_string() || as_text(value).empty()) {
                t.problems.push_back("languages." + code + "." + key + ": expected a text");
            } else {
                t.languages[code][key] = as_text(value);
            }
        }
    }
    return t;
}

const Table& table() {
    // Built on the first call and kept until the program ends, which lets interface_text return
    // references into it.
    static const Table t = read_table();
    return t;
}

std::vector<std::string> table_problems() {
    const Table& t = table();
    std::vector<std::string> problems = t.problems;
    // Checks both directions: "ja" without "ok" is missing a text, while "ja" with "select_lang"
    // has one too many.
    auto check = [&](std::string_view code) {
        auto lang = t.languages.find(code);
        for (std::size_t i = 0; i < text_keys.size(); ++i) {
            auto text = static_cast<InterfaceText>(i);
            bool has = lang != t.languages.end() && lang->second.count(std::string(text_keys[i]));
            std::string where = "languages." + std::string(code) + "." + std::string(text_keys[i]);
            if (knows(text, code) && !has) problems.push_back(where + ": missing");
            if (!knows(text, code) && has) problems.push_back(where + ": not a language it knows");
        }
    };
    for (std::string_view code : dialog_languages) check(code);
    // Catches languages outside the list, which the loop above never visits. An "en" entry is
    // reported too, since English has its own object.
    for (const auto& [code, texts] : t.languages) {
        if (std::find(dialog_languages.begin(), dialog_languages.end(), code) ==
            dialog_languages.end()) {
            problems.push_back("languages." + code + ": not a language of the table");
        }
    }
    return problems;
}

}  // namespace

// Read anew on every call, so the t_ functions follow a language change at once.
std::string effective_language() {
    if (global.current_mod != no_language) return global.current_mod;
    return rt().device().language();
}

const std::string& interface_text(InterfaceText text, std::string_view code) {
    const Table& t = table();
    const auto index = static_cast<std::size_t>(text);
    // The code must match exactly: "pt" finds its text, "pt-BR" gets the English one. Asking knows
    // first also keeps a stray entry in the data from being shown.
    if (knows(text, code)) {
        auto lang = t.languages.find(code);
        if (lang != t.languages.end()) {
            auto found = lang->second.find(std::string(text_keys[index]));
            if (found != lang->second.end()) return found->second;
        }
    }
    return t.english[index];
}

std::string t_loading() { return interface_text(InterfaceText::loading, effective_language()); }
std::string t_ok() { return interface_text(InterfaceText::ok, effective_language()); }
std::string t_conn_error() {
    return interface_text(InterfaceText::conn_error, effective_language());
}
std::string t_select_lang() {
    return interface_text(InterfaceText::select_lang, effective_language());
}

std::vector<std::string> validate_interface_strings() { return table_problems(); }

}  // namespace wy::game
