#include "game/languages/other_set_texts.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/core/state/global_state.h"

namespace wy::game {
namespace {

// A row either shares its text with a row of the live table (and so its translations) or has
// an English text of its own.
struct OtherRow {
    std::string_view key;
    std::string_view live_key;  // empty when the live table has no such text
    std::string_view english;   // only for rows without a live twin
};

constexpr std::array<OtherRow, 4> rows = {{
    {"ok", "ok", ""},
    {"no_internet", "", "Oops. No internet connection!"},
    {"play_now", "play_now", ""},
    {"new_build", "new_build", ""},
}};

constexpr std::string_view english = "en";

bool has_texts(std::string_view code) {
    const std::vector<std::string>& codes = package_text_languages();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string text_of(const OtherRow& row, std::string_view code) {
    if (row.live_key.empty()) return std::string(row.english);
    return package_text(code, row.live_key).value_or("");
}

}  // namespace

const std::vector<std::string>& other_set_text_keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        for (const OtherRow& row : rows) out.emplace_back(row.key);
        return out;
    }();
    return keys;
}

void qib_scr_loc_key(PackageTextTable& table) { table.loc_key = other_set_text_keys(); }

void qib_scr_loc_val(PackageTextTable& table) {
    std::string_view code = has_texts(global.current_mod) ? global.current_mod : english;
    table.loc_val.clear();
    for (const OtherRow& row : rows) table.loc_val.push_back(text_of(row, code));
}

}  // namespace wy::game
