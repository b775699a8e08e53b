// The package dialogs played on the built asset tree: the rate-us dialog in the parent corner
// and on the map (its links behind the parental gate there), its ways of closing, the
// no-internet dialog, refused and unknown dialogs, and the fitting of text images.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/draw/sprite.h"
#include "engine/services/url_opener.h"
#include "game/core/game.h"
#include "game/core/run_objects.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "game/core/touch/modal_block.h"
#include "game/core/util/instances_named.h"
#include "game/core/util/text_files.h"
#include "game/dialogs/kit/zones.h"
#include "game/dialogs/package_dialog/dialog_buttons.h"
#include "game/dialogs/package_dialog/dialog_config.h"
#include "game/dialogs/package_dialog/other_set_dialog.h"
#include "game/dialogs/package_dialog/package_dialog.h"
#include "game/dialogs/package_dialog/text_fit.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

constexpr const char* store = "https://store.test/details?id=workyard";

// Each test calls enter() first, since that is what fills bot, and then open() or the prompt. Taps
// go through the bot, and results are read back from the live instances, the recorded links, the
// analytics events and the log.
class PackageDialog : public GameTest {
protected:
    // A fresh game on a fresh save in the room.
    void enter(int room) {
        // Clearing the save first keeps files from an earlier pass out of this one. Tests that
        // call enter() in a loop rely on it when they check Rate_click.
        std::filesystem::remove_all(save_dir());
        start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        global.store_page_url = store;
        global.support_mail = "help@test.org";
        rt().room_goto(room);
        // A failed ASSERT leaves only this helper, so the calling test still runs on after it.
        ASSERT_TRUE(bot->wait_room(room, 10));
        bot->step(2);
    }
    // Opens the dialog as the controller does and lets it build and take its places.
    bool open(const std::string& config) {
        // Counted before the request, so the new dialog's zones stay out of the baseline. Calling
        // open() while a dialog is up takes that dialog's zones into it, and nothing_left() then
        // no longer tells whether they were removed.
        room_zones = rt().all<obj_zone_andr>().size();  // the parent corner's page has its own
        bool opened = Game::current().hooks().open_package_dialog(config);
        // One frame is too few: the dialog exists before its buttons do. The steps also run after
        // a refusal, so a wrongly created dialog would have time to show.
        bot->step(3);
        return opened;
    }
    obj_qib_dlg_andr* dialog() { return rt().first<obj_qib_dlg_andr>(); }
    // Null when no button has this mode, which is also the case while the dialog is not built yet.
    obj_qib_btn_dlg_andr* button(int mode) {
        for (auto* b : rt().all<obj_qib_btn_dlg_andr>()) {
            if (b->mode == mode) return b;
        }
        return nullptr;
    }
    // A tap, then the press bounce until the click.
    void tap(const Instance& at) {
        bot->tap(at.x, at.y);
        bot->step(obj_btn::bounce_frames + 2);
    }
    // An answer is right when its ind equals the gate's ar3. The loop ends at the first match,
    // because the tap closes the gate and the remaining pointers may no longer be valid.
    void tap_answer(bool right) {
        obj_captcha* gate = rt().first<obj_captcha>();
        ASSERT_NE(gate, nullptr);
        for (auto* answer : rt().all<obj_capt_btn>()) {
            if ((answer->ind == gate->ar3) == right) return tap(*answer);
        }
    }
    // A reference to the live list, not a copy. The cast holds only while the fixture's game runs
    // with the recording opener.
    std::vector<std::string>& opened() {
        return static_cast<RecordingUrlOpener&>(rt().services().urls()).opened;
    }
    // Returns each matching event as its whole JSON text, for searching with find(). Events that
    // mention session_ are left out, so the size of the result counts answers alone.
    std::vector<std::string> rate_us_answers() {
        std::vector<std::string> out;
        for (const auto& e : analytics()) {
            if (e["event"] != "rate_us_data") continue;
            std::string params = e.dump();
            if (params.find("session_") == std::string::npos) out.push_back(params);
        }
        return out;
    }
    // Zones are compared with the baseline from open() instead of with zero, because a room may
    // have zones of its own. The overlay, both kinds of button and the dialog must be gone
    // altogether.
    bool nothing_left() {
        return !dialog() && !rt().first<obj_scr_block>() &&
               rt().all<obj_qib_btn_dlg_andr>().empty() &&
               rt().all<obj_qib_btn_dlg_close_andr>().empty() &&
               rt().all<obj_zone_andr>().size() == room_zones;
    }
    // Takes the first controller that has the prompt timer, and gives false when there is none.
    bool rate_us_shown() {
        for (auto* c : instances_with<RateUsPromptTimer>(obj_QIB_andr_name))
            return c->rate_us_shown();
        return false;
    }

    std::unique_ptr<wy::test::PlayBot> bot;
    std::size_t room_zones = 0;
};

TEST_F(PackageDialog, InTheParentCornerTheRatingButtonOpensTheStoreAtOnce) {
    enter(rm_parental_d);
    global.rateus_standart_event = 1;
    ASSERT_TRUE(open(rate_us_config));
    EXPECT_TRUE(rate_us_shown());
    obj_qib_btn_dlg_andr* rate = button(23);
    ASSERT_NE(rate, nullptr);
    tap(*rate);
    EXPECT_EQ(rt().first<obj_captcha>(), nullptr);
    EXPECT_EQ(opened(), std::vector<std::string>{store});
    EXPECT_EQ(f_read_file("Rate_click"), "+");
    EXPECT_TRUE(nothing_left());
    // Exactly one answer: closing the dialog through the rating button must not report a close as
    // well.
    auto answers = rate_us_answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0].find("main_menu_standard"), std::string::npos) << answers[0];
    EXPECT_NE(answers[0].find("button_rate"), std::string::npos) << answers[0];
}

TEST_F(PackageDialog, OnTheMapTheRatingButtonClosesTheDialogAndOnlyASolvedGateOpensTheStore) {
    enter(rm_menu_map);
    ASSERT_TRUE(open(rate_us_config));
    tap(*button(23));
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_NE(rt().first<obj_captcha>(), nullptr);
    EXPECT_EQ(f_read_file("Rate_click"), "+");  // the parent chose to rate
    // A wrong answer takes the gate away and drops the link that waited behind it.
    tap_answer(false);
    EXPECT_EQ(rt().first<obj_captcha>(), nullptr);
    EXPECT_TRUE(opened().empty());

    // The same game goes on, with the record of links still empty, so the single entry expected
    // below can only come from the solved gate.
    ASSERT_TRUE(open(rate_us_config));
    tap(*button(23));
    tap_answer(true);
    EXPECT_EQ(opened(), std::vector<std::string>{store});
    EXPECT_TRUE(nothing_left());
}

TEST_F(PackageDialog, TheLetterButtonSendsTheMailBehindTheGateOutsideTheParentCorner) {
    // The two rooms take the two paths: the mail opens at once in the parent corner, and elsewhere
    // only after the right answer. Each pass starts a new game, so one recorded link is expected
    // each time.
    for (int room : {rm_parental_d, rm_menu}) {
        enter(room);
        ASSERT_TRUE(open(rate_us_config));
        tap(*button(25));
        if (room != rm_parental_d) tap_answer(true);
        EXPECT_EQ(opened(), std::vector<std::string>{"mailto:help@test.org"}) << room;
        EXPECT_EQ(f_read_file("Rate_click"), "+") << room;
        EXPECT_TRUE(nothing_left()) << room;
    }
}

TEST_F(PackageDialog, EveryWayOfClosingTheRateUsDialogReportsCloseAndOpensNothing) {
    enum class Way { close_button, overlay, back_key };
    // A new game for each way keeps the answers apart, so each pass must find exactly one.
    for (Way way : {Way::close_button, Way::overlay, Way::back_key}) {
        enter(rm_menu_map);
        global.rateus_standart_event = 1;
        ASSERT_TRUE(open(rate_us_config));
        auto closers = rt().all<obj_qib_btn_dlg_close_andr>();
        ASSERT_EQ(closers.size(), 1u);
        // The close button sits on the frame's top edge.
        EXPECT_LT(closers[0]->y, dialog()->y - 150);
        if (way == Way::close_button) tap(*closers[0]);
        if (way == Way::overlay) bot->tap(20, 20);
        if (way == Way::back_key) {
            // Press and release are handed over in separate frames.
            rt().input().push({InputEvent::Kind::key_down, 8});
            bot->step();
            rt().input().push({InputEvent::Kind::key_up, 8});
            bot->step();
        }
        int w = static_cast<int>(way);
        EXPECT_TRUE(nothing_left()) << w;
        EXPECT_TRUE(opened().empty()) << w;
        // The second argument is what comes back when nothing was stored, so this tells an
        // unwritten file from one with other content.
        EXPECT_EQ(f_read_file("Rate_click", "none"), "none") << w;
        auto answers = rate_us_answers();
        ASSERT_EQ(answers.size(), 1u) << w;
        EXPECT_NE(answers[0].find("button_close"), std::string::npos) << answers[0];
    }
}

TEST_F(PackageDialog, ThePromptOpensTheRateUsDialogWhichMarksItselfShownWhenBuilt) {
    enter(rm_menu_map);
    auto controllers = instances_with<RateUsPromptTimer>(obj_QIB_andr_name);
    ASSERT_EQ(controllers.size(), 1u);
    captcha(noone, -1);  // another modal layer: the dialog is refused and not counted as shown
    controllers[0]->arm_rate_us_prompt(1);
    bot->step(3);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(rate_us_shown());

    // The gate is removed directly, without an answer, and the prompt is armed anew for a second
    // try.
    rt().instance_destroy(rt().first<obj_captcha>());
    controllers[0]->arm_rate_us_prompt(1);
    // A single step stops between the dialog's creation and its building. The helper open() would
    // step past that moment.
    bot->step(1);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(rate_us_shown());  // requested, not yet built
    bot->step(2);
    EXPECT_EQ(rt().all<obj_qib_btn_dlg_andr>().size(), 2u);
    EXPECT_TRUE(rate_us_shown());
}

TEST_F(PackageDialog, TheNoInternetDialogShowsItsPartsAndItsOkClosesItSilently) {
    enter(rm_menu_map);
    ASSERT_TRUE(open(no_internet_config));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->x, rt().room_width() / 2.0);
    EXPECT_TRUE(sprite_exists(dialog()->sprite_index));
    std::vector<std::string> zones;
    for (auto* z : rt().all<obj_zone_andr>()) zones.push_back(z->zone_name);
    // Sorted so that the comparison does not depend on the order in which the zones were made.
    std::sort(zones.begin(), zones.end());
    EXPECT_EQ(zones, (std::vector<std::string>{"dlg7_6", "dlg7_6_text"}));
    // Copied now, because the dialog is gone after the tap and its text images must be gone with
    // it.
    std::vector<int> texts = dialog()->spr_text;
    obj_qib_btn_dlg_andr* ok = button(20);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->x, 512);  // its place from the shipped layout
    tap(*ok);
    EXPECT_TRUE(nothing_left());
    for (int t : texts) EXPECT_FALSE(sprite_exists(t));
    EXPECT_TRUE(rate_us_answers().empty());
}

TEST_F(PackageDialog, AnUnknownOrEmptyConfigurationLeavesNoOverlay) {
    enter(rm_menu_map);
    for (std::string config : {"NOPE", ""}) {
        // The result is left unchecked here; what counts is that the overlay is removed again and
        // the name is logged.
        open(config);
        EXPECT_TRUE(nothing_left()) << config;
        EXPECT_TRUE(logged("package dialog \"" + config + "\" unknown: removed")) << config;
    }
    EXPECT_FALSE(rate_us_shown());
}

TEST_F(PackageDialog, ASecondDialogOrOneOverTheGateIsRefused) {
    enter(rm_parental_d);
    ASSERT_TRUE(open(rate_us_config));
    // Counted with the first dialog fully built. The refused request must leave this number, the
    // buttons and the single overlay as they are.
    std::size_t zones = rt().all<obj_zone_andr>().size();
    EXPECT_FALSE(open(no_internet_config));
    EXPECT_EQ(rt().all<obj_qib_dlg_andr>().size(), 1u);
    EXPECT_EQ(dialog()->dlg_config, rate_us_config);
    EXPECT_EQ(rt().all<obj_zone_andr>().size(), zones);
    EXPECT_EQ(rt().all<obj_qib_btn_dlg_andr>().size(), 2u);
    EXPECT_EQ(rt().all<obj_scr_block>().size(), 1u);

    enter(rm_menu_map);
    captcha(noone, -1);
    EXPECT_FALSE(open(rate_us_config));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rt().all<obj_scr_block>().size(), 1u);  // the gate's own
    EXPECT_FALSE(rate_us_shown());
}

TEST_F(PackageDialog, TheOtherSetsNoInternetDialogClosesByItsOkOrItsOverlay) {
    enum class Way { ok, overlay, unknown_name };
    for (Way way : {Way::ok, Way::overlay, Way::unknown_name}) {
        int w = static_cast<int>(way);
        enter(rm_menu_map);
        // With this value the same hook builds obj_qib_dlg instead of obj_qib_dlg_andr.
        global.apk_os_version = 1;
        // Unlike the andr dialog, this one also opens for an unknown name. It then has neither
        // images nor an OK button, and only a tap on the overlay closes it.
        ASSERT_TRUE(open(way == Way::unknown_name ? "NOPE" : "dlg7_6")) << w;
        obj_qib_dlg* d = rt().first<obj_qib_dlg>();
        ASSERT_NE(d, nullptr) << w;
        EXPECT_EQ(rt().first<obj_qib_dlg_andr>(), nullptr) << w;
        EXPECT_TRUE(d->built) << w;
        // A copy, since the images are checked after the dialog that lists them is destroyed.
        std::vector<int> images = d->spr_dlg;
        auto* ok = rt().first<obj_qib_btn_dlg>();
        if (way == Way::unknown_name) {
            EXPECT_EQ(ok, nullptr);
            EXPECT_TRUE(images.empty());
        } else {
            ASSERT_NE(ok, nullptr) << w;
            EXPECT_TRUE(sprite_exists(ok->spr)) << w;
            EXPECT_NE(rt().find(d->zone1), nullptr) << w;
            EXPECT_NE(rt().find(d->zone2), nullptr) << w;
        }
        if (way == Way::ok) {
            tap(*ok);
        } else {
            bot->tap(rt().room_width() - 5, rt().room_height() - 5);  // clear of the zones
            bot->step();
        }
        EXPECT_EQ(rt().first<obj_qib_dlg>(), nullptr) << w;
        EXPECT_EQ(rt().first<obj_scr_block>(), nullptr) << w;
        EXPECT_TRUE(rt().all<obj_qib_btn_dlg>().empty()) << w;
        EXPECT_TRUE(rt().all<obj_zone_andr>().empty()) << w;
        for (int image : images) EXPECT_FALSE(sprite_exists(image)) << w;
        EXPECT_TRUE(rate_us_answers().empty()) << w;
        global.apk_os_version = 0;
    }
}

// The size falls by one until the text fits or reaches 15, with one log line per new size. From 16
// the text is 80 wide, over 75, and at 15 it is exactly 75, which fits. From 18 with a limit of 10
// it goes through 17, 16 and 15 and stops there, still too wide. A size of 14 is already below the
// floor and stays, and without a limit nothing shrinks.
TEST_F(PackageDialog, TextImagesShrinkToFitButNotBelowFifteen) {
    enter(rm_parental_d);
    struct Case {
        int size;
        std::optional<int> max_w;
        int height;     // the size it was set at
        int log_lines;  // "render size = ..." lines
    };
    // Ten letters are five times the size wide.
    for (Case c : std::vector<Case>{{16, 75, 15, 1},
                                    {14, 10, 14, 0},
                                    {40, std::nullopt, 40, 0},
                                    {30, 200, 30, 0},
                                    {18, 10, 15, 3}}) {
        // Marks where this call's log lines begin, so that earlier cases are not counted again.
        auto before = rt().log().lines().size();
        int image = qib_get_text_size(c.size, "abcdefghij", text_style_bold, c.max_w);
        EXPECT_EQ(sprite_get_height(image), c.height) << c.size;
        auto lines = rt().log().lines();
        EXPECT_EQ(
            std::count_if(lines.begin() + static_cast<long>(before), lines.end(),
                          [](const std::string& l) { return l.rfind("render size = ", 0) == 0; }),
            c.log_lines)
            << c.size;
        // The caller owns the returned image and has to delete it.
        sprite_delete(image);
    }
}

}  // namespace
}  // namespace wy::game::test
