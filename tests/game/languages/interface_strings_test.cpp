// The interface texts by language and device language, the table's validator, and the small
// language functions.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/state/global_state.h"
#include "game/languages/strings/interface_strings.h"
#include "game/languages/strings/language_functions.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game::test {
namespace {

class InterfaceStrings : public GameTest {
protected:
    // The base fixture is set up first. The game is made but not started, which is enough for
    // tests that set globals and create single instances.
    void SetUp() override {
        GameTest::SetUp();
        make_game();
    }
    // Sets both inputs of the text choice together, so no case inherits a language or a device
    // language from the one before it.
    void set(const std::string& language, const std::string& device_language) {
        global.current_mod = language;
        device.lang = device_language;
    }
};

TEST(InterfaceStringsTable, IsWhole) {
    // Comparing with an empty list, rather than asking whether the result is empty, makes a
    // failure print the problems found.
    EXPECT_EQ(validate_interface_strings(), std::vector<std::string>{});
}

TEST_F(InterfaceStrings, TextsFollowTheLanguageOrTheDeviceWhileNoneIsChosen) {
    struct Case {
        const char* language;
        const char* device;
        const char* loading;
        const char* ok;
        const char* conn_error;
        const char* select_lang;
    };
    // With "XX" the device language decides, and otherwise the chosen one wins, as in Russian on a
    // German device. The device code "iw" falls back to English while "he" has Hebrew texts. A
    // language may also lack a single text: "ja" and "he" show the English line for choosing a
    // language.
    const Case cases[] = {
        {"XX", "ja", "ダウンロード中...", "了解しました", "おっと。いいえ、インターネット接続！",
         "Select your language:"},
        {"ru", "de", "Идет загрузка...", "Ок", "Упс. Вы не подключены к интернету",
         "Выберите ваш язык"},
        {"en", "de", "Downloading...", "OK", "Oops. No internet connection!",
         "Select your language:"},
        {"XX", "iw", "Downloading...", "OK", "Oops. No internet connection!",
         "Select your language:"},
        {"XX", "he", "מוריד ...", "כן", "אופס. אין חיבור אינטרנט!", "Select your language:"},
        {"XX", "de", "Wird heruntergeladen...", "OK", "Hoppla. Keine Internetverbindung!",
         "Wähle deine Sprache"},
        {"ro", "en", "Descărcarea...", "Ok", "Ups. Nu există nici o conexiune la internet",
         "Alegeți limba dorită"},
        {"es", "en", "La descarga de ...", "OK", "¡Ups! ¡No hay conexión a internet!",
         "Selecciona tu idioma"},
    };
    for (const Case& c : cases) {
        set(c.language, c.device);
        // Names the pair of languages in any failure below, since the four checks are the same for
        // each case.
        SCOPED_TRACE(std::string(c.language) + " on a device in " + c.device);
        EXPECT_EQ(t_loading(), c.loading);
        EXPECT_EQ(t_ok(), c.ok);
        EXPECT_EQ(t_conn_error(), c.conn_error);
        EXPECT_EQ(t_select_lang(), c.select_lang);
    }
}

TEST_F(InterfaceStrings, LanguageNumbersAndLists) {
    // The numbers know Hebrew as "iw", the reverse of the texts above, which know it as "he". A
    // code without a number gets 0, as "ro" does even though it has texts.
    EXPECT_EQ(get_lng_numb("iw"), 13);
    EXPECT_EQ(get_lng_numb("he"), 0);
    EXPECT_EQ(get_lng_numb("nl"), 23);
    EXPECT_EQ(get_lng_numb("ro"), 0);
    std::vector<std::string> loadable = loadable_langs();
    EXPECT_EQ(loadable.size(), 17u);
    EXPECT_EQ(std::count(loadable.begin(), loadable.end(), "ro"), 0);
    EXPECT_EQ(local_langs(), std::vector<std::string>{"en"});
    // The match accepts the code in capitals but not in mixed case, although the list itself holds
    // "en".
    EXPECT_EQ(is_local_lng("EN"), 1);
    EXPECT_EQ(is_local_lng("En"), 0);
    EXPECT_EQ(is_loaded_lng("de"), 0);
    // The answer comes from the rloc_data of a live obj_loc_m. Without such an instance "de"
    // counts as not loaded, and listing it there turns the answer to 1.
    rt().instance_create<obj_loc_m>(0, 0)->rloc_data = {"de"};
    EXPECT_EQ(is_loaded_lng("de"), 1);
}

TEST_F(InterfaceStrings, TheRussianFrameAndCode) {
    Instance& button = *rt().instance_create<obj_loc_m>(0, 0);
    // Russian alone gets frame 1 and the code "ru". Ukrainian and the unchosen "XX" both take
    // frame 0 and "en".
    for (auto [language, frame, code] :
         {std::tuple{"uk", 0, "en"}, std::tuple{"ru", 1, "ru"}, std::tuple{"XX", 0, "en"}}) {
        global.current_mod = language;
        locaSprite(button);
        EXPECT_EQ(button.image_index, frame) << language;
        EXPECT_EQ(sp_loc(), code) << language;
    }
}

}  // namespace
}  // namespace wy::game::test
