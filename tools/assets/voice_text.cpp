/*
 * Turns the name of a voice line into words to be spoken, using a table of words per language read
 * from JSON. Vocabulary::load() fills the table, and voice() and text() then only look things up
 * in it. text() cuts the name at its underscores, sets aside a leading id and a closing number,
 * and joins the table's entries for the rest with spaces.
 */
#include "tools/assets/voice_text.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace wy::assets {
namespace {

std::vector<std::string> split(const std::string& name) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = name.find('_', from)) != std::string::npos; from = at + 1) {
        if (at > from) parts.push_back(name.substr(from, at - from));
    }
    if (from < name.size()) parts.push_back(name.substr(from));
    return parts;
}

bool is_number(const std::string& word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Vocabulary Vocabulary::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    Vocabulary v;
    try {
        const nlohmann::json j = nlohmann::json::parse(in);
        for (const auto& [code, lang] : j.items()) {
            if (code == "_") continue;
            LanguageWords& words = v.languages_[code];
            words.voice = lang.at("voice").get<std::string>();
            for (const auto& [key, said] : lang.at("words").items()) {
                // A lone string becomes a list of one, so text() can pick a variant the same way
                // for both forms.
                words.words[key] = said.is_array()
                                       ? said.get<std::vector<std::string>>()
                                       : std::vector<std::string>{said.get<std::string>()};
            }
        }
    } catch (const nlohmann::json::exception& e) {
        // Broken JSON, a missing "voice" or "words" and a value of the wrong type all end here, so
        // callers catch one kind of exception.
        throw std::runtime_error(path + ": " + e.what());
    }
    return v;
}

std::string Vocabulary::voice(const std::string& language) const {
    auto it = languages_.find(language);
    return it == languages_.end() ? "" : it->second.voice;
}

std::string Vocabulary::text(const std::string& line, const std::string& language) const {
    auto lang = languages_.find(language);
    if (lang == languages_.end()) return "";
    const auto& words = lang->second.words;
    std::vector<std::string> parts = split(line);
    // The leading id: "h1", "hb14", "g74", "gc", "ph".
    // A leading id: one to four letters, then digits.
    auto is_id = [](const std::string& p) {
        std::size_t letters = 0;
        while (letters < p.size() && p[letters] >= 'a' && p[letters] <= 'z') ++letters;
        if (letters == 0 || letters > 4) return false;
        return std::all_of(p.begin() + static_cast<long>(letters), p.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    // Digits are optional in an id, so a short word such as "car" passes too; it stays if it has
    // an entry or is the whole name.
    if (parts.size() > 1 && is_id(parts.front()) && !words.count(parts.front())) {
        parts.erase(parts.begin());
    }
    int number = 0;
    if (!parts.empty() && is_number(parts.back())) {
        number = std::stoi(parts.back());
        parts.pop_back();
    }
    std::string text;
    auto say = [&](const std::string& s) {
        if (s.empty()) return;
        if (!text.empty()) text += ' ';
        text += s;
    };
    for (std::size_t i = 0; i < parts.size();) {
        std::size_t run = parts.size() - i;
        for (; run > 0; --run) {
            std::string key = parts[i];
            for (std::size_t k = 1; k < run; ++k) key += "_" + parts[i + k];
            auto it = words.find(key);
            if (it == words.end()) continue;
            const std::vector<std::string>& said = it->second;
            // Numbers count from one and wrap: with three variants, 5 gives (5 - 1) % 3 = 1, the
            // second. No number gives the first.
            say(said[static_cast<std::size_t>(std::max(0, number - 1)) % said.size()]);
            break;
        }
        if (run == 0) {
            // A word without an entry is spoken as it stands in English and dropped in other
            // languages. Setting run to 1 steps past it; otherwise the loop would never end.
            if (language == "en" && !is_number(parts[i])) say(parts[i]);
            run = 1;
        }
        i += run;
    }
    if (text.empty()) {
        auto praise = words.find("inspiration");
        text = praise != words.end() ? praise->second.front() : line;
    }
    return text;
}

}  // namespace wy::assets
