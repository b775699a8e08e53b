// The other platform set (global.apk_os_version 1) played on the built asset tree: its dialog
// and its parent-corner page placed from its own layout file, the page's buttons, and its
// zones' links behind the parental gate outside the parent corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/files/ini_file.h"
#include "engine/services/url_opener.h"
#include "game/core/game.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "game/dialogs/kit/layout_data.h"
#include "game/dialogs/kit/other_set_zones.h"
#include "game/dialogs/package_dialog/other_set_dialog.h"
#include "game/dialogs/parent_corner/parent_corner_page.h"
#include "game/menus/home/obj_btn_home.h"
#include "game/services/package_controller.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

// Keeps every text set into an image.
class TextRecordingRenderer : public RecordingRenderer {
public:
    // The list grows for as long as the fixture lives, across several games, so a test that starts
    // more than one has to clear it.
    std::vector<std::string> texts;
    // The base class still makes the sprite, so the game runs as it would with the plain recording
    // renderer.
    SpriteId text_to_sprite(const std::string& text, const TextStyle& style) override {
        texts.push_back(text);
        return RecordingRenderer::text_to_sprite(text, style);
    }
};

class OtherSet : public GameTest {
protected:
    // Both files are written before any game is made, so that it finds them when it starts. The
    // English setting matters to the tests that compare texts word for word.
    void SetUp() override {
        write_settings("[main]\nlang=en\n");
        write_map("loaded_pack.map", {{"house", 0}, {"hospital", 0}, {"voice_en", 1}});
    }
    // The game holds a plain pointer to text_renderer, and members of this class are destroyed
    // before those of the base, so leaving the game to the destructors would take the renderer
    // away first.
    void TearDown() override { game.reset(); }  // before the text renderer goes
    // A fatal assertion in here ends only this helper, not the test that called it, so the caller
    // goes on even if the room was never reached.
    void start_in(int room) {
        make_game([this](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            o.platform.renderer = &text_renderer;
        });
        // The platform set is chosen after the game is made and before it starts, so everything
        // that start does already sees it.
        global.apk_os_version = 1;
        game->start();
        bot = std::make_unique<wy::test::PlayBot>(rt());
        // These are set once the game has started, so that the tests have a known address, and a
        // zero margin that leaves places unadapted.
        global.maker_site_url = "https://maker.test";
        global.deltaH = 0;
        rt().room_goto(room);
        ASSERT_TRUE(bot->wait_room(room, 10));
        bot->step(3);
    }
    // Reads the shipped file directly, not through the layout code under test, so the expected
    // numbers don't depend on that code. A missing key gives -1, which makes a wrong key show up
    // as a failed comparison.
    double shipped(const std::string& section, const std::string& key) const {
        files::IniFile ini(std::string(WY_ASSETS_DIR) + "/de_data_ios.ini");
        ini.load();
        return ini.read_real(section, key, -1);
    }
    template <class Zone>
    Zone* zone(const std::string& name) {
        // Only zones of the requested type are searched; the first with the name is returned, or
        // null, so callers check before use.
        for (auto* z : rt().all<Zone>()) {
            if (z->zone_name == name) return z;
        }
        return nullptr;
    }
    std::vector<std::string>& opened() {
        // The cast is unchecked and relies on the fixture having installed a recording opener. The
        // reference is to the live list, which belongs to the running game.
        return static_cast<RecordingUrlOpener&>(rt().services().urls()).opened;
    }
    void tap_button(const Instance& b) {
        bot->tap(b);
        // The button bounces before it acts, so the steps cover the whole bounce and two frames
        // more.
        bot->step(obj_btn::bounce_frames + 2);
    }

    std::unique_ptr<wy::test::PlayBot> bot;
    TextRecordingRenderer text_renderer;
};

TEST_F(OtherSet, TheDialogTakesItsPlacesFromItsOwnLayoutFileUnadapted) {
    start_in(rm_menu_map);
    EXPECT_EQ(layout_file_path(), std::string(WY_ASSETS_DIR) + "/de_data_ios.ini");
    global.deltaH = 40;  // an adaptation would move every element
    ASSERT_TRUE(Game::current().hooks().open_package_dialog("dlg7_6"));
    bot->step(3);
    obj_qib_dlg* d = rt().first<obj_qib_dlg>();
    ASSERT_NE(d, nullptr);
    auto* picture = dynamic_cast<obj_zone_button*>(rt().find(d->zone1));
    auto* text = dynamic_cast<obj_zone_text*>(rt().find(d->zone2));
    auto* ok = rt().first<obj_qib_btn_dlg>();
    ASSERT_TRUE(picture && text && ok);

    // The stored numbers are expected as they are, although the margin of 40 set above would shift
    // an adapted element.
    EXPECT_EQ(text->x, shipped("Zone", "Zone_dlg7_6_text_x"));
    EXPECT_EQ(text->y, shipped("Zone", "Zone_dlg7_6_text_y"));
    // The picture need not fill its stored rectangle, so its middle is compared with the
    // rectangle's middle, not corner with corner.
    EXPECT_EQ(picture->y + picture->h / 2, shipped("Zone", "Zone_qib_spr_dlg7_6_pic_y") +
                                               shipped("Zone", "Zone_qib_spr_dlg7_6_pic_h") / 2);
    EXPECT_EQ(ok->x, shipped("Pos", "default_obj_qib_btn_dlg_1_1_x"));
    EXPECT_EQ(ok->y, shipped("Pos", "default_obj_qib_btn_dlg_1_1_y"));
    EXPECT_EQ(text->depth, d->depth - 1);
}

TEST_F(OtherSet, TheDialogAndThePageShowTheTwinTablesTexts) {
    struct Case {
        int room;
        const char* dialog;  // opened by the test, or none
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{rm_menu_map, "dlg7_6", {"Ok", "Oops. No internet connection!"}},
                          Case{rm_parental_d, nullptr, {"New building", "Play now"}}}) {
        SCOPED_TRACE(room_name(c.room));
        // Cleared before the start, not after it, so that texts made while the room is being built
        // count for this case and those of the case before do not.
        text_renderer.texts.clear();
        start_in(c.room);
        if (c.dialog) {
            ASSERT_TRUE(Game::current().hooks().open_package_dialog(c.dialog));
            bot->step(3);
        }
        for (const std::string& text : c.shown) {
            EXPECT_NE(std::find(text_renderer.texts.begin(), text_renderer.texts.end(), text),
                      text_renderer.texts.end())
                << text;
        }
        EXPECT_EQ(std::find(text_renderer.texts.begin(), text_renderer.texts.end(), "invalid key"),
                  text_renderer.texts.end());
        // Each case starts a game of its own, so the old one is dropped before the next start or
        // the end of the test.
        game.reset();
    }
}

TEST_F(OtherSet, TheParentCornerShowsItsOwnPageAtItsLayoutPlaces) {
    start_in(rm_parental_d);
    EXPECT_TRUE(logged("entered rm7_3_2"));
    EXPECT_EQ(rt().first<obj_btnHome>(), nullptr);
    ASSERT_EQ(rt().all<obj_qib_btn_back>().size(), 1u);
    ASSERT_EQ(rt().all<obj_qib_pc_continue>().size(), 1u);
    auto* back = rt().first<obj_qib_btn_back>();
    auto* play = rt().first<obj_qib_pc_continue>();
    EXPECT_EQ(back->x, shipped("Pos", "default_obj_qib_btn_back_1_0_x"));
    EXPECT_EQ(back->y, shipped("Pos", "default_obj_qib_btn_back_1_0_y"));
    EXPECT_EQ(play->x, shipped("Pos", "default_obj_qib_pc_continue_1_0_x"));
    EXPECT_EQ(play->y, shipped("Pos", "default_obj_qib_pc_continue_1_0_y"));
    EXPECT_TRUE(sprite_exists(play->spr));

    auto* text = zone<obj_zone_text>(other_text_zone);
    auto* picture = zone<obj_zone_button>(other_picture_zone);
    ASSERT_TRUE(text && picture);
    EXPECT_EQ(text->x, shipped("Zone", "Zone_rm7_3_2_text_x"));
    EXPECT_EQ(text->y, shipped("Zone", "Zone_rm7_3_2_text_y"));
    EXPECT_EQ(text->col, kit_text_colour);
    // As in the dialog, the middles are compared, here across the width.
    EXPECT_EQ(picture->x + picture->w / 2, shipped("Zone", "Zone_rm7_3_2_image_x") +
                                               shipped("Zone", "Zone_rm7_3_2_image_w") / 2);
    // The page's text images are the controller's, freed with the room.
    auto* controller = rt().first<obj_QIB>();
    ASSERT_NE(controller, nullptr);
    // The order counts as well: the text zone's image comes first, then the play button's.
    EXPECT_EQ(controller->spr_text, (std::vector<int>{text->sprite_index, play->spr}));
}

TEST_F(OtherSet, ThePagesButtonsLeaveForTheMainMenuOrTheHouseMenu) {
    start_in(rm_parental_d);
    tap_button(*rt().first<obj_qib_btn_back>());
    EXPECT_TRUE(bot->wait_room(global.rm_premenu, 120));

    rt().room_goto(rm_parental_d);
    ASSERT_TRUE(bot->wait_room(rm_parental_d, 10));
    bot->step(3);
    // The first tap left the room, so the button is looked up again after the return rather than
    // kept in a pointer from before.
    ASSERT_NE(rt().first<obj_qib_pc_continue>(), nullptr);
    tap_button(*rt().first<obj_qib_pc_continue>());
    EXPECT_TRUE(bot->wait_room(rm_menu, 120));
    // The order list holds house numbers, so its first entry need not be house 0; at() throws if
    // the list is empty.
    EXPECT_EQ(global.cur_house, global.buildings_order_list.at(0));
    EXPECT_EQ(global.cur_stage, 0);
}

TEST_F(OtherSet, PlayOnPicksTheFirstHouseNotBegunButNeverTheLast) {
    start_in(rm_parental_d);
    const std::vector<int> order = global.buildings_order_list;
    const int last = global.buildings_cnt - 1;
    // The cases below use order[1] and order[2], which needs at least three houses.
    ASSERT_GE(last, 2);
    struct Case {
        const char* what;
        bool tutorial;
        int begun;  // houses begun from the start of the order
        int start_house;
        int house;  // expected current house
    };
    const int second = order[1];
    // The first house in order without progress is chosen: none begun gives order[0], two begun
    // give order[2], and the tutorial passes over order[0] to order[1]. When only the last is left
    // it is not chosen and house 5 stays, except that in the tutorial house 0 moves on to 1.
    for (const Case& c :
         {Case{"fresh save", false, 0, 5, order[0]},
          Case{"tutorial skips the first", true, 0, 5, second},
          Case{"some begun", false, 2, 5, order[2]}, Case{"only the last left", false, last, 5, 5},
          Case{"tutorial house moves on", true, last, 0, 1}}) {
        SCOPED_TRACE(c.what);
        // Progress is written for every house in each case, 0 included, so nothing carries over
        // from the case before.
        for (int at = 0; at < global.buildings_cnt; ++at)
            set_progress(order[static_cast<std::size_t>(at)], at < c.begun ? 1 : 0);
        global.is_tutorial_on = c.tutorial;
        global.cur_house = c.start_house;
        // A stage other than 0 makes the reset visible when the house changes.
        global.cur_stage = 3;
        qib_scr_btn_pc_play();
        EXPECT_EQ(global.cur_house, c.house);
        // Where the house stays the same, the stage is left unchecked.
        if (c.house != c.start_house) {
            EXPECT_EQ(global.cur_stage, 0);
        }
    }
}

TEST_F(OtherSet, ZoneLinksOpenAtOnceInTheParentCornerAndElsewhereOnlyBehindASolvedGate) {
    struct Case {
        int room;
        bool text;
        const char* name;
        std::string page;
    };
    for (const Case& c : {Case{rm_parental_d, true, privacy_policy_zone, "/privacy-policy-2/"},
                          Case{rm_menu_map, true, terms_of_use_zone, "/terms/"},
                          Case{rm_menu_map, false, terms_of_use_zone, "/terms/"}}) {
        SCOPED_TRACE(std::string(c.name) + " in " + room_name(c.room));
        start_in(c.room);
        global.maker_site_url = "https://maker.test";
        int picture = blank_sprite(200, 100);
        // A text zone hangs below its point, while the button zone covers x 200 to 400 and y 250
        // to 350, so the different origins let one tap at (300, 330) hit either kind.
        InstanceId id = c.text
                            ? f_new_zone_text(c.name, 300, 300, {.view_mode = 1, .sprite = picture})
                            : f_new_zone(c.name, 200, 250, {.view_mode = 1, .sprite = picture});
        bot->step(2);
        Instance* z = rt().find(id);
        ASSERT_NE(z, nullptr);
        EXPECT_NE(dynamic_cast<obj_zone_andr*>(z), nullptr);
        EXPECT_TRUE(c.text ? dynamic_cast<obj_zone_text*>(z) != nullptr
                           : dynamic_cast<obj_zone_button*>(z) != nullptr);
        bot->tap(300, 330);  // inside the text below (300, 300) and the rectangle
        bot->step(2);
        obj_captcha* gate = rt().first<obj_captcha>();
        if (c.room == rm_parental_d) {
            EXPECT_EQ(gate, nullptr);
        } else {
            ASSERT_NE(gate, nullptr);
            // The link has to wait: while the gate stands, nothing may have been opened.
            EXPECT_TRUE(opened().empty());
            // Copying the expected answer into the given one stands in for the player's input;
            // check_answer then passes the gate and lets the link open.
            gate->pa = gate->ar3;
            gate->check_answer();
            bot->step(2);
        }
        // The whole list is compared, so a second opening of the same page would fail as well as a
        // wrong address.
        EXPECT_EQ(opened(), std::vector<std::string>{"https://maker.test" + c.page});
        game.reset();
    }
}

}  // namespace
}  // namespace wy::game::test
