/*
 * Checks the other set's texts in three stages: the table built for a language, the look-up in a
 * table, and the texts of a running game. A table holds keys and texts in two lists matched by
 * position, so a key can exist without a text. The table builder reads the language from
 * global.current_mod, which the tests therefore change before each build. In the running game, the
 * controller's room start decides whether the texts are built again.
 */
#include "game/languages/other_set_texts.h"

#include <gtest/gtest.h>

#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/util/instances_named.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game {
namespace {

// The order is that of loc_key, which the expected rows below follow as well.
const std::vector<std::string> english = {"Ok", "Oops. No internet connection!", "Play now",
                                          "New building"};

TEST(OtherSetTexts, TheTwinTableHasTheLanguageOrEnglishForAnyOtherCode) {
    struct Case {
        std::string code;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {"en", english},
        {"XX", english},
        {"ja", english},  // a stored code without texts
        {"de", {"Ok", "Oops. No internet connection!", "Jetzt spielen", "Neues Gebäude"}},
        {"ru", {"Ок", "Oops. No internet connection!", "Играть", "Новая постройка"}},
    };
    // The language is a global that outlives this test, so it is kept here and put back at the
    // end.
    const std::string saved = global.current_mod;
    PackageTextTable t;
    qib_scr_loc_key(t);
    EXPECT_EQ(t.loc_key, (std::vector<std::string>{"ok", "no_internet", "play_now", "new_build"}));
    for (const Case& c : cases) {
        global.current_mod = c.code;
        qib_scr_loc_val(t);  // made again over the last language: replaced, not added to
        EXPECT_EQ(t.loc_val, c.want) << c.code;
    }
    global.current_mod = saved;
}

TEST(OtherSetTexts, LookUpFillsBothMarksWithTheFirstArgument) {
    // The third key has no text at its place, so looking it up gives no value, unlike an unknown
    // key, which gives "invalid key".
    PackageTextTable t{{"two", "plain", "unset"}, {"$_ or _$, $_", "text"}};
    struct Case {
        std::string key;
        std::optional<std::string_view> a1;
        std::optional<std::string> want;
    };
    // With "x" the first "$_" is filled, giving "x or _$, $_", and then the "_$", giving "x or x,
    // $_". The last mark stays. An empty argument still fills both marks, while a missing one
    // leaves the text as it is.
    const std::vector<Case> cases = {
        {"two", {}, "$_ or _$, $_"}, {"two", "x", "x or x, $_"},   {"two", "", " or , $_"},
        {"plain", "x", "text"},      {"unset", "x", std::nullopt}, {"missing", "x", "invalid key"},
    };
    for (const Case& c : cases) EXPECT_EQ(look_up_other_set_text(t, c.key, c.a1), c.want) << c.key;
}

class OtherSetTextLife : public test::GameTest {
protected:
    // The version is set between making and starting the game, so the start already sees it and
    // creates obj_QIB.
    void start_other_set() {
        make_game();
        global.apk_os_version = 1;
        game->start();
    }
};

TEST_F(OtherSetTextLife, TheOtherControllerRemakesItsTextsOnlyAfterTheLanguageRooms) {
    start_other_set();
    ASSERT_EQ(global.current_mod, "XX");
    EXPECT_EQ(qib_get_loc_text("play_now"), "Play now");
    EXPECT_EQ(qib_get_loc_text("no_connection"), "invalid key");  // a live key only
    std::vector<Instance*> controller = instances_named("obj_QIB");
    ASSERT_EQ(controller.size(), 1u);
    global.current_mod = "de";
    // A room start after the map keeps the texts; one after room 18 or 19 makes them again.
    struct Case {
        int left;
        const char* want;
    };
    for (const Case& c : {Case{rm_menu_map, "Play now"}, Case{rm_langsel, "Jetzt spielen"}}) {
        // room_pre names the room just left. Setting it and calling room_start directly tests the
        // rule without playing through the rooms.
        global.room_pre = c.left;
        controller.front()->room_start();
        EXPECT_EQ(qib_get_loc_text("play_now"), c.want) << room_name(c.left);
    }
    global.current_mod = "fr";
    // The loading room is the second room that leads to a rebuild, so French replaces the German
    // texts.
    global.room_pre = rm_loading;
    controller.front()->room_start();
    EXPECT_EQ(qib_get_loc_text("play_now"), "Jouer");
    // Arguments for a text without marks change nothing.
    EXPECT_EQ(qib_get_loc_text("ok", "x", "y"), "Ok");
}

}  // namespace
}  // namespace wy::game
