#pragma once
// What a voice line says, from the words we wrote for each language (data/voices/
// vocabulary.json): the line's name without its leading id ("h1", "gc", "g74") and its number,
// read word by word, the longest run of words with an entry first.
#include <map>
#include <string>
#include <vector>

namespace wy::assets {

struct LanguageWords {
    std::string voice;  // the synthesiser's voice
    std::map<std::string, std::vector<std::string>> words;
};

class Vocabulary {
public:
    // Throws std::runtime_error naming the file and the problem.
    static Vocabulary load(const std::string& path);

    // The synthesiser's voice of a language; empty when the language has no words.
    std::string voice(const std::string& language) const;

    // The text of `line` in `language`: never empty for a language with words.
    std::string text(const std::string& line, const std::string& language) const;

private:
    std::map<std::string, LanguageWords> languages_;
};

}  // namespace wy::assets
