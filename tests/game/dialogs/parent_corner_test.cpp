// The parent corner on the built asset tree: the way in from the map through the parental gate,
// its page in two variants at the shipped layout's places, the sound and music switches, its
// links and the count of finished houses.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/audio_api.h"
#include "engine/audio/simulated_audio.h"
#include "engine/files/ini_file.h"
#include "engine/runtime/runtime.h"
#include "engine/services/url_opener.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "game/dialogs/kit/zones.h"
#include "game/dialogs/package_dialog/dialog_buttons.h"
#include "game/dialogs/parent_corner/links.h"
#include "game/dialogs/parent_corner/parent_corner_page.h"
#include "game/dialogs/parent_corner/parental_button.h"
#include "game/dialogs/parent_corner/switches.h"
#include "game/menus/map/obj_menu_map.h"
#include "game/services/package_controller.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

class ParentCorner : public GameTest {
protected:
    void SetUp() override {
        write_settings("[main]\nlang=en\n");
        write_map("loaded_pack.map", {{"house", 0}, {"hospital", 0}, {"voice_en", 1}});
    }

    void start() {
        start_game([this](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            o.platform.audio = &audio;
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        global.maker_site_url = "https://maker.test";
    }

    // The map, its fly-over over, so that its buttons take a press.
    void open_map() {
        if (rt().room() != rm_menu_map) rt().room_goto(rm_menu_map);
        ASSERT_TRUE(bot->wait_room(rm_menu_map, 600)) << room_name(rt().room());
        ASSERT_TRUE(bot->wait_until(
            [&] {
                const obj_menu_map* map = rt().first<obj_menu_map>();
                return map && map->move == 0 && !obj_btn::any_down();
            },
            1200));
    }

    // A press and the button's bounce, after which its click has run.
    void press_button(const Instance& button) {
        bot->tap(button);
        bot->step(obj_btn::bounce_frames + 2);
    }

    obj_captcha* tap_parental_button() {
        auto* button = rt().first<obj_btnParental>();
        if (!button) return nullptr;
        press_button(*button);
        return rt().first<obj_captcha>();
    }

    static void answer(obj_captcha& gate, bool right) {
        gate.pa = right ? gate.ar3 : gate.ar3 + 1;
        gate.check_answer();
    }

    // From the map through a solved gate into the parent corner, its page built and placed.
    void enter_parent_corner() {
        open_map();
        obj_captcha* gate = tap_parental_button();
        ASSERT_NE(gate, nullptr);
        answer(*gate, true);
        ASSERT_TRUE(bot->wait_room(rm_parental_d, 120)) << room_name(rt().room());
        bot->step(3);
    }

    template <class Zone>
    Zone* zone(const char* name) {
        for (auto* z : rt().all<Zone>()) {
            if (z->zone_name == name) return z;
        }
        return nullptr;
    }

    double shipped(const std::string& section, const std::string& key) const {
        files::IniFile ini(std::string(WY_ASSETS_DIR) + "/de_data_andr.ini");
        ini.load();
        return ini.read_real(section, key, -1);
    }

    RecordingUrlOpener& urls() { return static_cast<RecordingUrlOpener&>(rt().services().urls()); }
    bool click_sounds() { return audio_is_playing(audio_get_index("fx_button")); }

    void TearDown() override { game.reset(); }  // before the audio it plays on

    SimulatedAudio audio;
    std::unique_ptr<wy::test::PlayBot> bot;
};

TEST_F(ParentCorner, TheMapsButtonOpensTheGateAndOnlyASolvedGateLeadsIn) {
    start();
    open_map();
    obj_captcha* gate = tap_parental_button();
    ASSERT_NE(gate, nullptr);
    answer(*gate, false);
    bot->step(60);
    EXPECT_EQ(rt().room(), rm_menu_map);
    EXPECT_EQ(rt().first<obj_captcha>(), nullptr);

    gate = tap_parental_button();
    ASSERT_NE(gate, nullptr);
    answer(*gate, true);
    EXPECT_TRUE(bot->wait_room(rm_parental_d, 120));
}

TEST_F(ParentCorner, EveryEntryDrawsAVariantAndPlacesItsElementsFromTheShippedLayout) {
    start();
    std::set<bool> smiles_seen;  // the rating variant shows the round smile picture
    for (int entry = 0; entry < 12 && smiles_seen.size() < 2; ++entry) {
        enter_parent_corner();
        auto* button = rt().first<obj_qib_btn_continue_andr>();
        auto* question = zone<obj_zone_text_andr>(question_zone);
        auto* picture = zone<obj_zone_button_andr>(picture_zone);
        ASSERT_TRUE(button && question && picture);
        ASSERT_EQ(rt().all<obj_qib_btn_continue_andr>().size(), 1u);  // one page per entry

        const std::string key = "rm_parental_d_obj_qib_btn_continue_andr_1_10";
        EXPECT_EQ(button->x, shipped("Pos", key + "_x"));
        EXPECT_EQ(button->y, shipped("Pos", key + "_y"));
        EXPECT_EQ(button->depth, long_button_depth);
        EXPECT_EQ(question->x, shipped("Zone", "Zone_rm3_2_rate_ask_x"));
        EXPECT_EQ(question->y, shipped("Zone", "Zone_rm3_2_rate_ask_y"));
        EXPECT_EQ(question->col, kit_text_colour);
        EXPECT_EQ(question->depth, page_zone_depth);
        // The picture keeps its own size, centred on the stored rectangle.
        const double stored_w = shipped("Zone", "Zone_rm_3_2_paid_like_w");
        const double stored_h = shipped("Zone", "Zone_rm_3_2_paid_like_h");
        EXPECT_EQ(picture->x + picture->w / 2,
                  shipped("Zone", "Zone_rm_3_2_paid_like_x") + stored_w / 2);
        EXPECT_EQ(picture->y + picture->h / 2,
                  shipped("Zone", "Zone_rm_3_2_paid_like_y") + stored_h / 2);
        EXPECT_EQ(picture->depth, page_zone_depth);
        // Both text images belong to the controller, title first.
        auto* controller = rt().first<obj_QIB_andr>();
        ASSERT_NE(controller, nullptr);
        ASSERT_EQ(controller->spr_text.size(), 2u);
        EXPECT_EQ(controller->spr_text[0], button->spr);
        EXPECT_EQ(controller->spr_text[1], question->sprite_index);

        smiles_seen.insert(picture->w == picture->h);
    }
    EXPECT_EQ(smiles_seen.size(), 2u) << "both variants over repeated entries";
}

TEST_F(ParentCorner, SoundOffIsStoredSilencesClicksAndLocksTheMusicSwitch) {
    start();
    enter_parent_corner();
    auto* sound = rt().first<obj_btnSound>();
    auto* music = rt().first<obj_btnMusic>();
    ASSERT_TRUE(sound && music);
    EXPECT_EQ(sound->image_index, 0);
    EXPECT_EQ(music->image_index, 0);

    bot->tap(*sound);
    EXPECT_TRUE(click_sounds());
    bot->step(obj_btn::bounce_frames + 2);
    EXPECT_EQ(global.sound, 0);
    EXPECT_EQ(global.music, 0);
    EXPECT_EQ(settings().read_string("main", "sound", ""), "0");
    EXPECT_EQ(sound->image_index, 1);
    EXPECT_EQ(music->image_index, 1);
    bot->step(60);  // the click has ended

    // The music switch takes no touch while sound is off.
    press_button(*music);
    EXPECT_FALSE(click_sounds());
    EXPECT_EQ(global.music, 0);
    EXPECT_EQ(settings().read_string("main", "music", "unset"), "unset");

    // Sound on again: no click for that tap, and music stays off until its switch is used.
    bot->tap(*sound);
    EXPECT_FALSE(click_sounds());
    bot->step(obj_btn::bounce_frames + 2);
    EXPECT_EQ(global.sound, 1);
    EXPECT_EQ(global.music, 0);
    EXPECT_EQ(settings().read_string("main", "sound", ""), "1");
    press_button(*music);
    EXPECT_EQ(global.music, 1);
    EXPECT_EQ(settings().read_string("main", "music", ""), "1");
}

TEST_F(ParentCorner, LinksOpenAtOnceInTheParentCornerAndElsewhereOnlyBehindASolvedGate) {
    const std::vector<std::string> both = {"https://maker.test/privacy-policy/",
                                           "https://maker.test/terms"};
    start();
    open_map();
    scr_privace_policy();
    obj_captcha* gate = rt().first<obj_captcha>();
    ASSERT_NE(gate, nullptr);
    answer(*gate, false);
    bot->step(2);
    scr_tems_of_use();
    EXPECT_TRUE(urls().opened.empty());  // one gate still up, nothing opened
    answer(*rt().first<obj_captcha>(), true);
    bot->step(2);
    EXPECT_EQ(urls().opened, std::vector<std::string>{both[1]});
    EXPECT_EQ(rt().all<obj_gated_link>().size(), 0u);  // no holder stays behind

    urls().opened.clear();
    enter_parent_corner();
    scr_privace_policy();
    scr_tems_of_use();
    EXPECT_EQ(rt().first<obj_captcha>(), nullptr);
    EXPECT_EQ(urls().opened, both);
}

TEST_F(ParentCorner, AnArmedTriggerArmsThePromptOnceAfterTheRoomChange) {
    write_map("rateUs.map", {{"rateus_on_parental_enter", 1}});
    start();
    global.ad = 0;
    auto* controller = rt().first<obj_QIB_andr>();
    ASSERT_NE(controller, nullptr);
    int& prompt = controller->alarm[obj_QIB_andr::rate_us_prompt];
    for (int entry = 0; entry < 2; ++entry) {
        open_map();
        prompt = -1;
        obj_captcha* gate = tap_parental_button();
        ASSERT_NE(gate, nullptr);
        answer(*gate, true);
        // Armed after the fade was asked for, which drops a pending prompt; once per run.
        EXPECT_EQ(prompt, entry == 0 ? Runtime::fps : -1) << entry;
        ASSERT_TRUE(bot->wait_room(rm_parental_d, 120));
    }
    EXPECT_EQ(read_map("rateUs.map").value("rateus_on_parental_enter_cnt", 0), 1);
    EXPECT_EQ(global.rateus_on_parental_enter_event, 1);
    EXPECT_TRUE(logged("Rateus in parental room without hw_promo"));
}

TEST_F(ParentCorner, FinishedHousesCountOnlyTheFirstSix) {
    struct Case {
        std::vector<int> complete;
        int partial;  // a house begun but not finished, -1 none
        std::string count;
    };
    for (const Case& c : std::vector<Case>{{{}, -1, "0"},
                                           {{0, 1, 2, 3, 4, 5}, -1, "6"},
                                           {{0, 1, 2, 3, 4, 5, 6, 7}, -1, "6"},
                                           {{1, 4}, 2, "2"}}) {
        start();
        for (int house = 0; house <= 7; ++house) set_progress(house, 0);
        for (int house : c.complete) set_progress(house, get_level_nums(house));
        if (c.partial >= 0) set_progress(c.partial, 1);
        EXPECT_EQ(qib_get_lvl_finish(), c.count) << c.count;
    }
}

}  // namespace
}  // namespace wy::game::test
