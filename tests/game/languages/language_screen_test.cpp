// The language screen played by the bot on the built asset tree: a first start on a German
// device, the German voice pack fetched (scripted, and from the local pack folder through the
// real service), the offline error dialog, and the after-update fetch in the start room.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "game/core/packs/asset_packs.h"
#include "game/core/sound/voice_line.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/languages/load_dlg/obj_load_dlg.h"
#include "game/languages/screen/obj_btn_lang.h"
#include "game/languages/screen/obj_loc_man.h"
#include "game/languages/strings/interface_strings.h"
#include "game/menus/home/obj_btn_home.h"
#include "platform/packs/curl_pack_service.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"
#include "tests/support/real_time.h"

namespace wy::game::test {
namespace {

namespace fs = std::filesystem;
constexpr int back_key = 8;

class LanguageScreen : public GameTest {
protected:
    // Brings a German device with no stored language to the language screen. The device language
    // is set before the game starts, and adjust runs after the asset folder is set, so a test can
    // change any option last. On return all 19 flags stand, which the callers rely on when they
    // dereference flag().
    void first_start(const std::function<void(GameOptions&)>& adjust = {}) {
        device.lang = "de";
        start_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            if (adjust) adjust(o);
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
        ASSERT_TRUE(bot->wait_until([&] { return flags().size() == 19; }, 10));
    }
    std::vector<obj_btn_lang*> flags() { return rt().all<obj_btn_lang>(); }
    // Finds a flag by its language code, or gives null when the flags are not on screen, as during
    // a download.
    obj_btn_lang* flag(const std::string& code) {
        for (obj_btn_lang* f : flags()) {
            if (f->loc == code) return f;
        }
        return nullptr;
    }
    obj_loc_man* manager() { return rt().first<obj_loc_man>(); }
    // Counts the first-session events that carry the given word as a whole JSON string. The quotes
    // in the search keep "enter" from matching inside a longer word.
    int selection_events(const std::string& what) {
        int n = 0;
        for (const auto& e : analytics()) {
            if (e.value("event", "") == "first_step_1session" &&
                e.dump().find("\"" + what + "\"") != std::string::npos)
                ++n;
        }
        return n;
    }

    // Made after each start_game, because it drives the runtime which that start has built.
    std::unique_ptr<wy::test::PlayBot> bot;
};

TEST_F(LanguageScreen, AFirstStartLeadsWithTheDeviceLanguagePulsing) {
    first_start();
    std::vector<obj_btn_lang*> shown = flags();
    EXPECT_EQ(shown[0]->loc, "de");
    EXPECT_EQ(shown[0]->hl, 1);
    EXPECT_EQ(shown[1]->loc, "en");
    for (obj_btn_lang* f : shown) {
        EXPECT_EQ(f->sel, 0) << f->loc;
        // English is the one language ready without a download, so rdy is 1 for it and 0 for the
        // leading German flag.
        EXPECT_EQ(f->rdy, f->loc == "en" ? 1 : 0) << f->loc;
        if (f != shown[0]) {
            EXPECT_EQ(f->hl, 0) << f->loc;
        }
    }
    // A first start shows no home button, which is why the last test creates one by hand.
    EXPECT_EQ(bot->first("obj_btnHome"), nullptr);
    // The menus' backdrop stands at the screen's centre, as in the house menu.
    Instance* back = bot->first("obj_menu_background");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->x, 512);
    EXPECT_EQ(back->y, 288);
    EXPECT_EQ(selection_events("enter"), 1);
    // The pulse runs a 50-frame cycle.
    double before = shown[0]->st;
    // 25 frames are half of the cycle, so st must have moved by 0.5. The absolute difference
    // accepts a rise as well as a fall, so the phase at which the measurement starts does not
    // matter.
    bot->step(25);
    EXPECT_NEAR(std::abs(shown[0]->st - before), 0.5, 0.03);
}

TEST_F(LanguageScreen, TheGermanFlagFetchesItsPackWithAGrowingBarThenTheMap) {
    first_start();
    bot->tap(*flag("de"));
    // The flags leave the screen before the checks look for the pack request and for load_ at 1.
    ASSERT_TRUE(bot->wait_until([&] { return flags().empty(); }, 20));
    ASSERT_EQ(packs.started().back(), "voice_de");
    EXPECT_EQ(selection_events("language_tap"), 1);
    ASSERT_EQ(manager()->load_, 1);
    // The bar follows the rule that the first unit does not count: 1 of 100 shows 0, 51 shows 50
    // and 91 shows 90. The steps after each report give the manager time to take the figure over.
    packs.send_progress(1, 100);
    bot->step(10);
    EXPECT_EQ(manager()->prog, 0);
    packs.send_progress(51, 100);
    bot->step(10);
    EXPECT_DOUBLE_EQ(manager()->prog, 50);
    packs.send_progress(91, 100);
    bot->step(10);
    EXPECT_DOUBLE_EQ(manager()->prog, 90);
    // Completion alone ends the fetch, as the bar has stopped at 90. The chosen language must then
    // be in the settings file and in current_mod by the time the map is reached.
    packs.send_complete();
    ASSERT_TRUE(bot->wait_room(rm_menu_map, 120));
    EXPECT_EQ(settings().read_string("main", "lang", ""), "de");
    EXPECT_EQ(global.current_mod, "de");
    EXPECT_EQ(selection_events("language_success"), 1);
}

TEST_F(LanguageScreen, TheGermanPackComesFromTheLocalPackFolderAndSpeaksNext) {
    packs::PackServiceConfig config;
    // The source is built from the folder above WY_PACKS_DIR, so the packs come from the local
    // disk.
    config.source = packs::default_pack_source(fs::path(WY_PACKS_DIR).parent_path().string());
    // The packs land in the test's own save folder, where the game keeps its files too.
    config.save_dir = save_dir();
    packs::CurlPackService service(config);
    // The game gets a plain pointer to a service that lives in this test's scope, hence the reset
    // at the end.
    first_start([&](GameOptions& o) { o.platform.packs = &service; });
    bot->tap(*flag("de"));
    // The real service works in its own time, so the game is stepped against the clock for at most
    // 30 seconds instead of for a fixed number of frames.
    wy::test::step_in_real_time([&] { bot->step(); }, [&] { return rt().room() == rm_menu_map; },
                                std::chrono::seconds(30));
    ASSERT_EQ(rt().room(), rm_menu_map);
    EXPECT_EQ(settings().read_string("main", "lang", ""), "de");
    EXPECT_EQ(read_map(loaded_pack_file)["voice_de"], 1);
    // A file name is not enough: the line has to resolve to a path of the German pack, and that
    // file has to exist on disk.
    std::string line = voice_file("g12_truck_crane");
    EXPECT_NE(line.find("voice_de"), std::string::npos) << line;
    EXPECT_TRUE(fs::exists(line)) << line;
    game.reset();  // before the service it uses
}

TEST_F(LanguageScreen, OfflineTheGermanFlagShowsTheErrorAndEnglishAppliesAtOnce) {
    // The network is cut before the start, so the flags already come up with off at 1.
    packs.set_reachable(false);
    first_start();
    for (obj_btn_lang* f : flags()) EXPECT_EQ(f->off, 1);
    bot->tap(*flag("de"));
    ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_load_dlg>() != nullptr; }, 20));
    auto* dialog = rt().first<obj_load_dlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->sta, 1);
    // The dialog keeps its OK button as a reference that find() resolves, so a missing button
    // shows up as null.
    ASSERT_NE(rt().find(dialog->btn_ok), nullptr);
    EXPECT_TRUE(rt().find(dialog->btn_ok)->visible);
    EXPECT_TRUE(logged("!!!CHECK3"));
    // The error leaves the flags in place, and the wanted pack stays pending for as long as the
    // dialog is open.
    EXPECT_EQ(flags().size(), 19u);
    EXPECT_EQ(manager()->pending_pack, "voice_de");
    // A second offline choice reuses the dialog (the dialog's layer keeps taps off the flags).
    manager()->flag_tapped(*flag("fr"));
    bot->step(2);
    EXPECT_EQ(rt().all<obj_load_dlg>().size(), 1u);
    EXPECT_EQ(rt().all<obj_btn_load_ok>().size(), 1u);

    // The back key closes the dialog together with its OK button and drops the pending pack, but
    // does not leave the language screen.
    Driver(rt()).key_press(back_key);
    bot->step(2);
    EXPECT_TRUE(rt().all<obj_load_dlg>().empty());
    EXPECT_TRUE(rt().all<obj_btn_load_ok>().empty());
    EXPECT_EQ(manager()->pending_pack, "");
    EXPECT_EQ(rt().room(), rm_langsel);

    bot->tap(*flag("en"));
    ASSERT_TRUE(bot->wait_room(rm_menu_map, 60));
    // English needs no voice pack, so no voice request may have gone out at any point in this
    // test. Requests for other packs are allowed.
    for (const std::string& request : packs.started())
        EXPECT_FALSE(request.starts_with("voice_")) << request;
    EXPECT_EQ(settings().read_string("main", "lang", ""), "en");
}

TEST_F(LanguageScreen, TheErrorDialogSpeaksTheDeviceLanguageBeforeAChoice) {
    packs.set_reachable(false);
    first_start();
    bot->tap(*flag("de"));
    ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_load_dlg>() != nullptr; }, 20));
    // No language is chosen yet, so the text follows the German device even though a German flag
    // was tapped.
    EXPECT_EQ(t_conn_error(), "Hoppla. Keine Internetverbindung!");
    // OK closes it as well.
    auto* dialog = rt().first<obj_load_dlg>();
    ASSERT_NE(dialog, nullptr);
    Instance* ok = rt().find(dialog->btn_ok);
    ASSERT_NE(ok, nullptr);
    bot->tap(*ok);
    ASSERT_TRUE(bot->wait_until([&] { return rt().all<obj_load_dlg>().empty(); }, 20));
}

TEST_F(LanguageScreen, BackDuringTheAfterUpdateFetchInTheStartRoomShowsTheFlags) {
    // A stored language and a map that lists its pack make this a later start, so first_start with
    // its wait for the language screen does not fit. The game fetches "voice_fr" again although
    // the map marks it as present.
    write_settings("[main]\nlang=fr\n");
    write_map(loaded_pack_file, {{"voice_en", 1}, {"voice_fr", 1}});
    start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
    bot = std::make_unique<wy::test::PlayBot>(rt());
    ASSERT_TRUE(bot->wait_until([&] { return manager() != nullptr; }, 200));
    EXPECT_EQ(rt().room(), rm_start);
    EXPECT_EQ(global.after_update, 1);
    EXPECT_EQ(packs.started().back(), "voice_fr");
    EXPECT_TRUE(logged("redownload call"));
    // Back gives up the fetch and brings up the flags in the same room. The stored language leads
    // and is marked as selected.
    Driver(rt()).key_press(back_key);
    ASSERT_TRUE(bot->wait_until([&] { return flags().size() == 19; }, 20));
    EXPECT_EQ(rt().room(), rm_start);
    EXPECT_EQ(flags().front()->loc, "fr");
    EXPECT_EQ(flags().front()->sel, 1);
}

// A child who already has a language leaves the screen by the home button in the middle of a
// download: the download is cancelled and the map follows.
TEST_F(LanguageScreen, HomeDuringADownloadCancelsItAndGoesToTheMap) {
    first_start();
    bot->tap(*flag("de"));
    ASSERT_TRUE(bot->wait_until([&] { return manager()->load_ == 1; }, 20));
    // The language is set once the download runs, so the screen came up as on a first start while
    // the home button finds a language to go home with.
    global.current_mod = "en";
    auto* home = rt().instance_create<obj_btnHome>(957, 63);
    bot->tap(*home);
    // The cancel call is awaited before the room change, which shows that the download is stopped
    // on the way out.
    ASSERT_TRUE(bot->wait_until([&] { return packs.cancel_calls() > 0; }, 60));
    EXPECT_TRUE(bot->wait_room(global.rm_premenu, 120));
}

}  // namespace
}  // namespace wy::game::test
