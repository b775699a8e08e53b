/*
 * Checks the package texts from the shipped table up to a running game. The shipped texts are
 * gathered into one JSON document, which the validator test damages copy by copy and the row test
 * reads by position. The look-up is tested on a small table made by hand. The last tests follow
 * qib_get_loc_text through room changes, because a new language takes effect with the next room
 * and not when global.current_mod changes.
 */
#include "game/languages/package_texts.h"

#include <gtest/gtest.h>

#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game {
namespace {

TEST(PackageTexts, TheShippedTableIsWhole) {
    EXPECT_EQ(validate_package_texts(), std::vector<std::string>{});
}

// Builds the document the validator takes: the keys once, then a row of texts for each language.
// The table builder picks its language from global.current_mod, so that is switched for each row
// and put back at the end.
nlohmann::json shipped() {
    PackageTextTable t;
    nlohmann::json doc = {{"keys", package_text_keys()}, {"languages", nlohmann::json::object()}};
    std::string saved = global.current_mod;
    for (const std::string& code : package_text_languages()) {
        global.current_mod = code;
        qib_scr_loc_text(t);
        doc["languages"][code] = t.loc_val;
    }
    global.current_mod = saved;
    return doc;
}

TEST(PackageTexts, TheValidatorFindsEachDamage) {
    nlohmann::json doc = shipped();
    // The untouched document has to pass first, or the findings below would prove nothing about
    // the damage.
    ASSERT_TRUE(validate_package_texts(doc).empty());
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> damage;
    };
    // The numbers are places in the key order: 0 is the offer of other games, 3 the short rating
    // text and 8 the last text, whose removal leaves eight texts for nine keys.
    const std::vector<Case> cases = {
        {"a missing language", [](nlohmann::json& d) { d["languages"].erase("th"); }},
        {"an empty text", [](nlohmann::json& d) { d["languages"]["de"][3] = ""; }},
        {"a missing text", [](nlohmann::json& d) { d["languages"]["fr"].erase(8); }},
        {"a text that is no text", [](nlohmann::json& d) { d["languages"]["pl"][0] = 5; }},
        {"keys out of order", [](nlohmann::json& d) { std::swap(d["keys"][0], d["keys"][1]); }},
        {"a line break", [](nlohmann::json& d) { d["languages"]["it"][1] = "Gioca\nora"; }},
        {"a placeholder", [](nlohmann::json& d) { d["languages"]["es"][2] = "$_ juego"; }},
        {"an offer without the maker", [](nlohmann::json& d) { d["languages"]["ru"][0] = "Игры"; }},
        {"a language beyond the table",
         [](nlohmann::json& d) { d["languages"]["ja"] = d["languages"]["en"]; }},
    };
    for (const Case& c : cases) {
        // Each damage works on a fresh copy, so no case can pass because of an earlier one.
        nlohmann::json broken = doc;
        c.damage(broken);
        EXPECT_FALSE(validate_package_texts(broken).empty()) << c.what;
    }
}

TEST(PackageTexts, TheEnglishRowsAndTheOkRowAreTheGivenOnes) {
    nlohmann::json doc = shipped();
    EXPECT_EQ(doc["languages"]["en"],
              nlohmann::json({"Try other games from Pexmoor!", "Play now", "Like our game?",
                              "Rate us", "New building", "Turn on the Internet", "Ok",
                              "Send a letter", "Rate it!"}));
    // The OK text stands at place 6 in each row. The spellings differ on purpose, as in "Oke",
    // "Okej" and "OK", so they are compared exactly.
    const std::map<std::string, std::string> ok = {
        {"ru", "Ок"},    {"en", "Ok"},   {"ar", "حسنا"},  {"de", "Ok"},  {"es", "Ok"},
        {"fa", "اکی"},   {"fr", "Ok"},   {"hi", "ठीक है"}, {"id", "Oke"}, {"it", "OK"},
        {"nl", "Oké"},   {"pl", "Okej"}, {"pt", "Ok"},    {"ro", "Ok"},  {"th", "ตกลง"},
        {"tr", "Tamam"}, {"uk", "Ok"},   {"vi", "Ok"},    {"zh", "好的"}};
    for (const auto& [code, text] : ok) EXPECT_EQ(doc["languages"][code][6], text) << code;
}

TEST(PackageTexts, LookUpFillsPlaceholdersInOrder) {
    // Five keys meet four texts: "a" stands at places 0 and 2, and "unset" at place 4 has no text.
    PackageTextTable t{{"a", "two", "a", "plain", "unset"},
                       {"first", "$_ and $_", "second", "text"}};
    struct Case {
        std::string key;
        std::optional<std::string_view> a1, a2;
        std::optional<std::string> want;
    };
    // Each argument fills the first "$_" it finds at its turn. For "$_!" and "y" the text goes
    // from "$_ and $_" to "$_! and $_" and then to "y! and $_".
    const std::vector<Case> cases = {
        {"a", {}, {}, "first"},  // the first of a doubled key
        {"two", {}, {}, "$_ and $_"},
        {"two", "x", {}, "x and $_"},  // the second placeholder stays
        {"two", "x", "y", "x and y"},
        {"two", "$_!", "y", "y! and $_"},  // a1's own placeholder is found first
        {"plain", "x", "y", "text"},
        {"unset", {}, {}, std::nullopt},  // no text at its place
        {"missing", "x", "y", "invalid key"},
        {"Plain", {}, {}, "invalid key"},  // case counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(look_up_package_text(t, c.key, c.a1, c.a2), c.want) << c.key;
    // A call without a key gets a message of its own rather than "invalid key".
    EXPECT_EQ(qib_get_loc_text(), "not enough parametres");
}

class PackageTextLife : public test::GameTest {};

TEST_F(PackageTextLife, GermanArrivesWithTheNextRoom) {
    write_settings("[main]\nlang=en\n");
    start_game();
    EXPECT_EQ(qib_get_loc_text("rate_us"), "Rate us");
    global.current_mod = "de";  // as the language screen sets it
    // Frames alone do not bring the new language, so the English text must still be there.
    step(2);
    EXPECT_EQ(qib_get_loc_text("rate_us"), "Rate us");
    // The room change is what builds the texts again, and the steps after it let the change
    // happen.
    rt().room_goto(rm_menu_map);
    step(2);
    EXPECT_EQ(qib_get_loc_text("rate_us"), "Bewerte uns");
    global.current_mod = "XX";  // a code without texts keeps the last language built
    rt().room_goto(rm_menu);
    step(2);
    EXPECT_EQ(qib_get_loc_text("rate_us"), "Bewerte uns");
}

TEST_F(PackageTextLife, AFirstRunHasKeysWithoutTexts) {
    // With "XX" from the start there is no earlier language to keep. A known key therefore has no
    // value, while an unknown one still gives "invalid key", so a caller can tell the two apart.
    start_game();
    ASSERT_EQ(global.current_mod, "XX");
    EXPECT_EQ(qib_get_loc_text("rate_us"), std::nullopt);
    EXPECT_EQ(qib_get_loc_text("nope"), "invalid key");
}

}  // namespace
}  // namespace wy::game
