// Every control that opens a store page, a web page, a mail or another app, tapped by the bot
// in every room that shows it, on the built asset tree: outside the parent corner a tap opens
// only the parental gate, a wrong answer opens nothing and a solved gate opens that one link
// once; in the parent corner the link opens at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/files/fs.h"
#include "engine/services/installed_apps.h"
#include "engine/services/url_opener.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/game.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/start_stage.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "game/core/touch/obj_btn_rate.h"
#include "game/dialogs/kit/zones.h"
#include "game/dialogs/package_dialog/dialog_actions.h"
#include "game/dialogs/package_dialog/dialog_buttons.h"
#include "game/dialogs/package_dialog/dialog_config.h"
#include "game/menus/comics/obj_comics_enter.h"
#include "game/menus/map/obj_btn_goto_app.h"
#include "game/menus/map/obj_exit.h"
#include "game/menus/map/obj_menu_map.h"
#include "game/menus/map/promoted_apps.h"
#include "game/services/promo/obj_zoppa_obj.h"
#include "game/services/promo/obj_zoppa_static.h"
#include "tests/game/core/game_fixture.h"
#include "tests/game/services/scripted_remote_config.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

constexpr const char* store_page = "https://store.test/details?id=workyard";
constexpr const char* support_mail = "help@maker.test";
constexpr const char* maker_site = "https://maker.test";
// These two are std::string because serve_promotion joins them to literals with +, which two const
// char pointers do not allow.
const std::string promo_host = "http://promo.test";
const std::string promo_store = "https://store.pexmoor.example/details?id=";

// Installed apps by package id; every launch is recorded.
class RecordingApps : public InstalledApps {
public:
    std::set<std::string> installed;
    std::vector<std::string> launched;
    bool is_installed(const std::string& id) const override { return installed.count(id) > 0; }
    // Reports success so that the caller sees a launch that worked; opened() later reads the
    // recorded id.
    bool launch(const std::string& id) override {
        launched.push_back(id);
        return true;
    }
};

// The state of one case lives in the recorders, the bot and served_promo_. start_in resets all of
// it, so one test body can run many cases in turn. The helpers use ASSERT or ADD_FAILURE, and an
// ASSERT leaves only the helper it stands in, not the test.
class OutsideLinks : public GameTest {
protected:
    // A fresh game on a fresh save, on the map with its fly-over done, then in the room. The
    // comic is entered by its taps from the parent corner.
    void start_in(int room) {
        // The switch to the parent corner changes the local room only, so the waits below look for
        // the corner; comic_app then makes the step into rm_comics.
        if (room == rm_comics) room = rm_parental_d;
        // The old game goes first: it was given the addresses of apps and remote, and the save
        // folder is emptied and apps reassigned right after.
        game.reset();
        served_promo_ = false;
        std::filesystem::remove_all(save_dir());
        device.opened_urls.clear();
        apps = RecordingApps();
        // Exactly one promoted app counts as installed, so the same kind of button gives a launch
        // in one case and a store page in another.
        apps.installed = {promoted_apps()[1].bundle};
        network = FakeNetwork();
        // Settings and maps must be on disk before start_game, since the new game starts from this
        // save.
        write_settings("[main]\nlang=en\n");
        write_map("loaded_pack.map", {{"house", 0}, {"hospital", 0}, {"voice_en", 1}});
        remote.values["static_promo_enable"] = 1;
        start_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            o.platform.services.promo_host = promo_host;
            o.platform.services.remote_config = &remote;
            o.platform.services.apps = &apps;
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_menu_map, 600)) << room_name(rt().room());
        // Set once the map is reached, so these values replace whatever start-up left in the
        // globals, and the links the helpers return can be compared with known text.
        global.store_page_url = store_page;
        global.support_mail = support_mail;
        global.maker_site_url = maker_site;
        // The assemble room belongs to a stage, so it is entered by starting house 0, stage 0 and
        // not by a bare room change.
        if (room == rm_g1_assemble) {
            start_stage(0, 0);
        } else if (room != rm_menu_map) {
            rt().room_goto(room);
        }
        ASSERT_TRUE(bot->wait_room(room, 300)) << room_name(rt().room());
        // Waits until the map, if the room has one, has stopped moving and no button is held down.
        // A tap during either could miss its target or meet a button still in its bounce.
        ASSERT_TRUE(bot->wait_until(
            [&] {
                const obj_menu_map* map = rt().first<obj_menu_map>();
                return (!map || map->move == 0) && !obj_btn::any_down();
            },
            1200));
        bot->step(3);
    }

    // Everything that left the game, whichever way it went.
    std::vector<std::string> opened() {
        // The order is fixed: opened URLs, then those recorded by the device, then launches. The
        // launch prefix keeps an app id from being mistaken for a URL. Since the result is
        // compared as a whole list, a link opened twice or by two ways at once fails the check.
        std::vector<std::string> all = urls().opened;
        all.insert(all.end(), device.opened_urls.begin(), device.opened_urls.end());
        for (const std::string& id : apps.launched) all.push_back("launch:" + id);
        return all;
    }
    // The cast is to a reference, so a game running with another kind of opener throws
    // std::bad_cast here and does not go on with a null pointer.
    RecordingUrlOpener& urls() { return dynamic_cast<RecordingUrlOpener&>(rt().services().urls()); }

    // A press and the bounce after which a button's click has run.
    void press(double x, double y) {
        bot->tap(x, y);
        bot->step(obj_btn::bounce_frames + 2);
    }
    void press(const Instance& i) { press(i.x, i.y); }
    void press_centre_of(Instance& i) {
        // For instances whose x and y need not be their middle. A box from 100 to 300 across is
        // pressed at 200.
        const Rect box = skeleton_get_bounds(i);
        press((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    }

    void answer_gate(bool right) {
        obj_captcha* gate = rt().first<obj_captcha>();
        ASSERT_NE(gate, nullptr);
        for (auto* a : rt().all<obj_capt_btn>()) {
            // Picks the first button whose match with the gate's ar3 equals the wanted outcome.
            // With right true that is the button where ind equals ar3; with right false it is the
            // first one where they differ.
            if ((a->ind == gate->ar3) == right) return press(*a);
        }
        FAIL() << "no answer button";
    }

    std::string rate_button() {
        // Placed relative to the view, so the button is on screen wherever the room has scrolled.
        // Each call creates a new one, also for the second tap of a case.
        auto* b = rt().instance_create<obj_btnRate>(rt().view().x + 150, rt().view().y + 450);
        // No screen places the button, so the built tree has no picture of its own for it.
        b->sprite_index = load_sprite("spr_btnRate", "qib_android/ANDROID/all/btn_long.png");
        b->depth = -1000;
        bot->step();
        press(*b);
        return store_page;
    }

    // The rate-us dialog as the controller opens it, then one of its buttons.
    std::string rate_us_button(int mode) {
        // Goes through the game's own hook, so the dialog is built from rate_us_config as in play.
        // Every call opens it anew, which the second tap of a case relies on.
        if (!Game::current().hooks().open_package_dialog(rate_us_config)) {
            ADD_FAILURE() << "the rate-us dialog did not open in " << room_name(rt().room());
            return "";
        }
        bot->step(3);
        for (auto* b : rt().all<obj_qib_btn_dlg_andr>()) {
            if (b->mode != mode) continue;
            press(*b);
            // The two buttons lead to different places: mode 23 to the store page, mode 25 to a
            // mail, hence the mailto: prefix on the expected link.
            return mode == rate_button_mode ? store_page : std::string("mailto:") + support_mail;
        }
        ADD_FAILURE() << "no dialog button " << mode;
        return "";
    }

    // The parent corner's long button on the page's rating variant, drawn again until it shows.
    std::string page_rating_button() {
        // At most 20 looks at the page. Between them the bot goes to the map and back, because the
        // variant is chosen again only when the room is entered.
        for (int entry = 0; entry < 20; ++entry) {
            for (auto* b : rt().all<obj_qib_btn_continue_andr>()) {
                // target gives a null pointer when the action holds something other than a plain
                // function pointer, so the null check must come before the comparison with
                // scr_rate_us.
                auto* action = b->action.target<void (*)()>();
                if (!action || *action != &scr_rate_us) continue;
                press(*b);
                return store_page;
            }
            rt().room_goto(rm_menu_map);
            bot->step(5);
            rt().room_goto(rm_parental_d);
            if (!bot->wait_room(rm_parental_d, 60)) break;
            bot->step(3);
        }
        ADD_FAILURE() << "the page never showed its rating variant";
        return "";
    }

    std::string site_zone(const char* zone, const char* path) {
        const View& view = rt().view();
        // f_new_zone hands back an id, which find turns into the instance; a missing one becomes
        // an empty link, and that fails the case in tap_through_the_gate.
        auto* z = static_cast<obj_zone_button_andr*>(
            rt().find(f_new_zone(zone, view.x + 300, view.y + 200, {.view_mode = 1})));
        if (!z) return "";
        z->depth = -1000;
        bot->step(2);
        // A zone's x and y are its corner, so half the width and height are added. A zone at 300
        // that is 200 wide is pressed at 400.
        press(z->x + z->w / 2, z->y + z->h / 2);
        return std::string(maker_site) + path;
    }

    // The promotion list served once, with its icons, until the character or a billboard shows.
    void serve_promotion() {
        // One answer per game is enough. The second tap of a case calls this again and must find
        // the promotion already running; start_in clears the flag for the next game.
        if (served_promo_) return;
        served_promo_ = true;
        // nlohmann::json reads a brace list of string-keyed pairs as an object and other lists as
        // an array, so ads becomes an array of two objects, each with img and link. Dropping a
        // brace pair changes that shape.
        const nlohmann::json list = {
            {"sec", 5},
            {"pause", 3},
            {"ads",
             {{{"img", promo_host + "/icons/a.png"}, {"link", promo_store + "com.pexmoor.cranes"}},
              {{"img", promo_host + "/icons/b.png"},
               {"link", promo_store + "com.pexmoor.boats"}}}}};
        for (const auto& r : network.requests()) {
            if (r.http.url.find("get_promo.php") != std::string::npos && !r.finished) {
                network.reply(r.id, list.dump());
            }
        }
        bot->step(2);
        write_png(path("icon.png"), 256, 256);
        const std::string icon = *files::read_file(path("icon.png"));
        // Requests with a destination path are downloads to a file, here the icons. Answering some
        // may lead the game to ask for more, so rounds go on, two frames apart, until one finds
        // nothing pending, with ten as the bound.
        for (int guard = 0; guard < 10; ++guard) {
            bool any = false;
            for (const auto& r : network.requests()) {
                if (r.http.dest_path.empty() || r.finished) continue;
                network.reply(r.id, icon);
                any = true;
            }
            if (!any) break;
            bot->step(2);
        }
    }
    std::string promo_character() {
        serve_promotion();
        if (!bot->wait_until([&] { return rt().first<obj_zoppa_obj>() != nullptr; }, 900)) {
            ADD_FAILURE() << "no promotion character";
            return "";
        }
        bot->step(2);
        auto* c = rt().first<obj_zoppa_obj>();
        // Taken before the press, because the instance may be gone once the tap has been handled.
        const std::string url = c->url;
        press_centre_of(*c);
        return url;
    }
    std::string promo_billboard() {
        serve_promotion();
        if (!bot->wait_until([&] { return rt().first<obj_zoppa_static>() != nullptr; }, 900)) {
            ADD_FAILURE() << "no promotion billboard";
            return "";
        }
        auto* b = rt().first<obj_zoppa_static>();
        // Scrolls the billboard to the middle of the view, but not past the left edge. With a view
        // 800 wide, a billboard at 1000 gives 600, and one at 300 would give -100 and so gives 0.
        rt().view().x = std::max(0.0, b->x - rt().view().w / 2);
        bot->step(2);
        const std::string url = b->url;
        press(*b);
        return url;
    }

    // The exit screen's offer: app 0 is not installed (its store page), app 1 is (launched).
    std::string exit_screen_app(int which) {
        // The back key is pressed only when the exit screen is not up yet, so a second tap can use
        // the screen that is still there.
        if (!rt().first<obj_exit>()) {
            global.dlg_on_exit = 1;
            rt().input().push({InputEvent::Kind::key_down, 8});
            bot->step();
            rt().input().push({InputEvent::Kind::key_up, 8});
            // Waits out the map's exit_frames, and two more, before the app buttons are looked
            // for.
            bot->step(obj_menu_map::exit_frames + 2);
        }
        auto buttons = rt().all<obj_btn_goto_app>();
        if (buttons.size() <= static_cast<std::size_t>(which)) {
            ADD_FAILURE() << "the exit screen shows " << buttons.size() << " apps";
            return "";
        }
        // The bounds check above makes this index valid; which is expected to be zero or more.
        obj_btn_goto_app* b = buttons[static_cast<std::size_t>(which)];
        press(*b);
        return app_link(b->bundle);
    }

    // The comic from the parent corner, tapped on to its last picture and its app buttons.
    std::string comic_app(int which) {
        // Three app buttons mark the comic's last picture. If they are already there, as after a
        // wrong answer, the way in and the page taps are skipped.
        if (rt().all<obj_btn_goto_app>().size() != 3) {
            auto* enter = rt().first<obj_comics_enter>();
            if (!enter) {
                ADD_FAILURE() << "no way into the comic";
                return "";
            }
            bot->tap(*enter);
            if (!bot->wait_room(rm_comics, 120)) return "";
            bot->step(110);
            // Each round taps the picture once and waits up to 100 frames for the buttons. Six
            // taps bound the loop, and the count is checked again below, so a comic that never
            // ends fails with a message.
            for (int taps = 0; taps < 6 && rt().all<obj_btn_goto_app>().size() != 3; ++taps) {
                if (Instance* comic = bot->first("obj_comics_controller")) press_centre_of(*comic);
                bot->wait_until([&] { return rt().all<obj_btn_goto_app>().size() == 3; }, 100);
            }
        }
        auto buttons = rt().all<obj_btn_goto_app>();
        if (buttons.size() != 3) {
            ADD_FAILURE() << "the comic shows " << buttons.size() << " apps";
            return "";
        }
        obj_btn_goto_app* b = buttons[static_cast<std::size_t>(which)];
        press_centre_of(*b);
        return app_link(b->bundle);
    }

    std::string app_link(const std::string& bundle) const {
        // The expected link follows from the button's own bundle and the installed set, not from
        // the button's position: an installed bundle gives launch: and its id, any other gives the
        // store scheme with details?id= and the id.
        return apps.installed.count(bundle) ? "launch:" + bundle
                                            : std::string(store_scheme) + ":details?id=" + bundle;
    }

    // Outside the parent corner: the gate and nothing opened, a wrong answer opening nothing,
    // then the same tap and a solved gate opening that one link. In the corner: the link at once.
    void tap_through_the_gate(const std::function<std::string()>& tap) {
        const std::string link = tap();
        ASSERT_FALSE(link.empty());
        // Asks for the room after the tap, not the room the case started in. A comic case begins
        // in the parent corner but is in rm_comics by now, so it has to pass the gate.
        if (rt().room() == rm_parental_d) {
            EXPECT_EQ(rt().first<obj_captcha>(), nullptr);
            EXPECT_EQ(opened(), std::vector<std::string>{link});
            return;
        }
        ASSERT_NE(rt().first<obj_captcha>(), nullptr);
        EXPECT_TRUE(opened().empty());
        answer_gate(false);
        EXPECT_EQ(rt().first<obj_captcha>(), nullptr);
        // Thirty more frames give a link that opens late the time to show up before the list is
        // checked.
        bot->step(30);
        EXPECT_TRUE(opened().empty());

        // The first gate is gone, so the control is pressed again for a new one. The final check
        // uses this second link, as a helper may meet another instance with another URL.
        const std::string again = tap();
        ASSERT_FALSE(again.empty());
        ASSERT_NE(rt().first<obj_captcha>(), nullptr);
        EXPECT_TRUE(opened().empty());
        answer_gate(true);
        bot->step(60);
        // Equality with a one-element list covers both taps: the refused one must have added
        // nothing and the solved one exactly one entry.
        EXPECT_EQ(opened(), std::vector<std::string>{again});
    }

    static constexpr int rate_button_mode = 23;
    static constexpr int letter_button_mode = 25;

    ScriptedRemoteConfig remote;
    RecordingApps apps;
    // Made anew in start_in after each start, since it is built on the runtime of the game that is
    // running.
    std::unique_ptr<wy::test::PlayBot> bot;
    bool served_promo_ = false;
};

// One row of the table. The tap runs only after start_in, and twice outside the parent corner, so
// it must work from the state its first run left behind.
struct LinkAction {
    const char* what;
    std::vector<int> rooms;
    std::function<std::string()> tap;  // the link the tap is for
};

TEST_F(OutsideLinks, EveryLinkOutsideTheParentCornerOpensOnlyThroughASolvedGate) {
    // The lambdas capture this and run later, in the loop below, so each acts on the game that
    // start_in has just made.
    const std::vector<LinkAction> actions = {
        {"obj_btnRate",
         {rm_menu_map, rm_menu, rm_g1_assemble, rm_parental_d},
         [this] { return rate_button(); }},
        {"rate-us rating button",
         {rm_menu_map, rm_menu, rm_pause, rm_g1_assemble, rm_parental_d},
         [this] { return rate_us_button(rate_button_mode); }},
        {"rate-us letter button",
         {rm_menu_map, rm_menu, rm_pause, rm_g1_assemble, rm_parental_d},
         [this] { return rate_us_button(letter_button_mode); }},
        {"parent corner rating page", {rm_parental_d}, [this] { return page_rating_button(); }},
        {"privacy policy zone",
         {rm_menu_map, rm_parental_d},
         [this] { return site_zone("qib_spr_privacy_policy", "/policy.php"); }},
        {"terms of use zone",
         {rm_menu_map, rm_parental_d},
         [this] { return site_zone("qib_spr_term_of_use", "/terms"); }},
        {"promotion character", {rm_menu_map}, [this] { return promo_character(); }},
        {"promotion billboard", {rm_menu_map}, [this] { return promo_billboard(); }},
        {"exit screen store page", {rm_menu_map}, [this] { return exit_screen_app(0); }},
        {"exit screen installed app", {rm_menu_map}, [this] { return exit_screen_app(1); }},
        {"comic store page", {rm_comics}, [this] { return comic_app(2); }},
        {"comic installed app", {rm_comics}, [this] { return comic_app(0); }},
    };

    for (const LinkAction& a : actions) {
        for (int room : a.rooms) {
            // One test covers 25 pairs of control and room, so the trace is what tells which pair
            // a failure belongs to.
            SCOPED_TRACE(std::string(a.what) + " in " + room_name(room));
            start_in(room);
            tap_through_the_gate(a.tap);
        }
    }
}

}  // namespace
}  // namespace wy::game::test
