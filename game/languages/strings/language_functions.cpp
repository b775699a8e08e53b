/*
 * Answers small questions about language codes from fixed lists, from global.current_mod and, for
 * loaded languages, from the rloc_data of the live obj_loc_m instances. Codes are compared
 * exactly, so "RU" does not count as "ru".
 */
#include "game/languages/strings/language_functions.h"

#include <algorithm>
#include <array>

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"

namespace wy::game {
namespace {

// The position is the number get_lng_numb returns ("en" 0, "es" 1, "ru" 2), so a new code inserted
// anywhere but at the end renumbers those after it.
constexpr std::array<std::string_view, 24> numbered_languages = {
    "en", "es", "ru", "de", "fr", "it", "ja", "pl", "pt", "da", "hu", "ar",
    "zh", "iw", "hi", "id", "ko", "ms", "th", "tr", "vi", "fa", "uk", "nl"};

}  // namespace

void locaSprite(Instance& self) { self.image_index = global.current_mod == "ru" ? 1 : 0; }

std::string sp_loc() { return global.current_mod == "ru" ? "ru" : "en"; }

int get_lng_numb(std::string_view code) {
    auto it = std::find(numbered_languages.begin(), numbered_languages.end(), code);
    // An unknown code and "en" both give 0, so the caller cannot tell them apart.
    return it == numbered_languages.end() ? 0 : static_cast<int>(it - numbered_languages.begin());
}

int is_local_lng(std::string_view code) { return code == "en" || code == "EN" ? 1 : 0; }

int is_loaded_lng(std::string_view code) {
    for (obj_loc_m* m : rt().all<obj_loc_m>()) {
        if (std::find(m->rloc_data.begin(), m->rloc_data.end(), code) != m->rloc_data.end())
            return 1;
    }
    // Also the answer when no obj_loc_m is alive.
    return 0;
}

std::vector<std::string> local_langs() { return {"en"}; }

std::vector<std::string> loadable_langs() {
    return {"ar", "de", "es", "fr", "hi", "id", "it", "pl", "pt",
            "ru", "th", "tr", "vi", "zh", "uk", "fa", "nl"};
}

int getFont(std::string_view) { return 0; }

}  // namespace wy::game
