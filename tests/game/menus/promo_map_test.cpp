// The cross-promotion on the house map against a scripted promotion server: the list, the
// icons one at a time, the character and billboards behind the parental gate, and answers
// from a hostile server.
#include <gtest/gtest.h>

#include "engine/files/fs.h"
#include "engine/services/url_opener.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/packs/download/pack_clients.h"
#include "game/core/touch/captcha.h"
#include "game/menus/register_menus.h"
#include "game/services/promo/obj_zoppa_controller.h"
#include "game/services/promo/obj_zoppa_obj.h"
#include "game/services/promo/obj_zoppa_static.h"
#include "game/services/promo/promo_link.h"
#include "tests/game/menus/map_fixture.h"
#include "tests/game/mixin_check.h"
#include "tests/game/services/scripted_remote_config.h"

namespace wy::game::test {
namespace {

// These constants are initialised in the order they are written, and two_apps below is built from
// host and store, so it has to stay after them.
const std::string host = "http://promo.test";
const std::string route = host + "/get_promo.php?name=com.pexmoor.workyard";
const std::string store = "https://store.pexmoor.example/details?id=";

// The package id sits between "id=" and "&hl=en", so a test can check both that the bundle is cut
// out of the link and that the link is opened whole.
nlohmann::json entry(const std::string& img, const std::string& app) {
    return {{"img", img}, {"link", store + app + "&hl=en"}};
}

const nlohmann::json two_apps = {{"sec", 5},
                                 {"pause", 3},
                                 {"ads",
                                  {entry(host + "/icons/a.png", "com.pexmoor.cranes"),
                                   entry(host + "/icons/b.png", "com.pexmoor.boats")}}};

// A skeleton with the six animation sets of the character and their icon slots.
std::string character_skeleton() {
    nlohmann::json doc = {
        {"version", 1},
        {"bones", {{{"name", "root"}}, {{"name", "sign"}, {"parent", "root"}}}},
        {"slots", {{{"name", "body"}, {"bone", "root"}, {"attachment", "body"}}}},
        {"skins", {{"default", {{"body", {{"body", {{"image", "body.png"}}}}}}}}}};
    // Makes 18 animations, from 0_action_0 to 5_action_1. The icon slots start without an
    // attachment, since the picture comes from a downloaded icon.
    for (int n = 0; n < 6; ++n) {
        doc["slots"].push_back({{"name", "icon_" + std::to_string(n)}, {"bone", "sign"}});
        for (const char* a : {"_action_0", "_action_0_", "_action_1"}) {
            doc["animations"][std::to_string(n) + a] = {{"duration", 0.5}};
        }
    }
    return doc.dump();
}

// Each test starts the game on the map, answers its list request by hand, serves the icon
// downloads and then steps on until the character and billboards can show.
class PromoMapTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        picture(promo_frame_file, 300, 260);
        picture(promo_lights_file, 300, 260);
        const std::string skel = asset_dir() + "/" + sprite_tree_path(promo_character_file);
        write_text(skel, character_skeleton());
        // The skeleton names its image as plain body.png, so the picture is written into the
        // skeleton's own folder.
        write_png((std::filesystem::path(skel).parent_path() / "body.png").string(), 200, 200);
    }

    // The game gets the address of this object, so it has to live as long as the game runs.
    ScriptedRemoteConfig remote;
    // Returns null if the map is not reached within 300 steps or holds no map object, so callers
    // assert on the result before going on.
    obj_menu_map* open_promo_map() {
        // The billboards show only where the remote configuration switches them on.
        remote.values["static_promo_enable"] = 1;
        start_game([&](GameOptions& o) {
            o.platform.services.promo_host = host;
            o.platform.services.remote_config = &remote;
        });
        bot_ = std::make_unique<wy::test::PlayBot>(rt());
        if (!bot_->wait_room(rm_menu_map, 300)) return nullptr;
        bot_->step();
        return rt().first<obj_menu_map>();
    }

    // Gives the matching requests in the order they were made, finished ones included. The
    // pointers lead into the fake network's own list, so they must not be used after network is
    // assigned anew.
    std::vector<const FakeNetwork::Request*> requests_with(const std::string& part) const {
        std::vector<const FakeNetwork::Request*> out;
        for (const auto& r : network.requests()) {
            if (r.http.url.find(part) != std::string::npos) out.push_back(&r);
        }
        return out;
    }
    // Answers the newest list request.
    void answer(const nlohmann::json& body) {
        auto asked = requests_with("get_promo.php");
        ASSERT_FALSE(asked.empty());
        // The list can be asked for more than once while the map opens, so the reply goes to the
        // last request.
        network.reply(asked.back()->id, body.dump());
        bot_->step(2);
    }
    std::string png(int w, int h) const {
        const std::string f = path("icon.png");
        write_png(f, w, h);
        return *files::read_file(f);
    }
    // Serves every icon that is asked for, one at a time; the number served.
    int serve_icons(const std::string& bytes) {
        // Icon downloads are told from list requests by their destination path. The count is of
        // replies given, whether or not the game accepts the bytes, and the limit of 30 rounds
        // ends the loop if the game keeps asking for the same icon.
        int served = 0;
        for (int guard = 0; guard < 30; ++guard) {
            const FakeNetwork::Request* open = nullptr;
            int running = 0;
            for (const auto& r : network.requests()) {
                if (!r.http.dest_path.empty() && !r.finished) {
                    open = &r;
                    ++running;
                }
            }
            EXPECT_LE(running, 1) << "icons are fetched one at a time";
            if (!open) break;
            network.reply(open->id, bytes);
            ++served;
            // The next icon is asked for only after this one is handled, so the game needs these
            // steps before the list is searched again.
            bot_->step(2);
        }
        return served;
    }
    // The cast is to a reference, so it throws if the game runs with another kind of opener.
    RecordingUrlOpener& urls() { return dynamic_cast<RecordingUrlOpener&>(rt().services().urls()); }
    void pass_gate() {
        obj_captcha* gate = rt().first<obj_captcha>();
        ASSERT_NE(gate, nullptr);
        // Taps the button whose ind equals the gate's ar3, then waits out the button's bounce
        // before the result is checked.
        for (Instance* b : bot_->find("obj_capt_btn")) {
            if (static_cast<obj_capt_btn*>(b)->ind == gate->ar3) bot_->tap(*b);
        }
        bot_->step(obj_btn::bounce_frames + 2);
    }
};

// Needs no running game: registering the menus is enough to make the map by name and test its base
// class.
TEST(PromoMapMixin, TheMapTakesThePromotionSignal) {
    GameSetup setup;
    register_menus(setup);
    EXPECT_TRUE(derives_from<PromoMapTarget>(obj_menu_map_name));
}

TEST_F(PromoMapTest, ListIconsOneByOneThenCharacterAndBillboardsOpenTheStoreOnlyThroughTheGate) {
    ASSERT_NE(open_promo_map(), nullptr);
    // Only the promotion route is asked (once at creation, once at the map's room start).
    auto asked = requests_with(host);
    ASSERT_FALSE(asked.empty());
    // No icon can be asked for before the list is answered, so at this point each request to the
    // host must be exactly the route.
    for (const auto* r : asked) EXPECT_EQ(r->http.url, route);
    answer(two_apps);
    EXPECT_EQ(read_map("zoppa.map")["ads"].size(), 2u);
    EXPECT_EQ(serve_icons(png(256, 256)), 2);
    EXPECT_EQ(requests_with("/icons/")[0]->http.url, host + "/icons/a.png");
    EXPECT_EQ(requests_with("/icons/")[1]->http.url, host + "/icons/b.png");
    // Icon files are numbered from 0 by their place in the list, so 1.png belongs to the second
    // entry.
    EXPECT_TRUE(files::file_exists(save_file("zoppa/icons/1.png")));

    bot_->step(300);
    auto* character = rt().first<obj_zoppa_obj>();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->name, "cran");                 // the map at rest stands at spot 0
    EXPECT_EQ(character->bundle, "com.pexmoor.boats");  // the first step shows entry 1
    EXPECT_GE(character->icon, 0);
    EXPECT_EQ(rt().all<obj_zoppa_static>().size(), 2u);
    // Cleared just before a single step, so that only one frame's sprites are counted.
    renderer.clear();
    rt().step();
    int billboard_icons = 0;
    for (const auto& d : renderer.sprites) {
        // Compares each drawn sprite with both billboards, so two billboards with their own icons
        // give 2. If they shared one sprite, the same two draws would count 4.
        for (auto* b : rt().all<obj_zoppa_static>()) billboard_icons += d.sprite == b->static_spr;
    }
    EXPECT_EQ(billboard_icons, 2);

    // A tap opens the gate and nothing else; the character idles on while it is open.
    bot_->tap(character->x, character->y - 20);
    bot_->step(2);
    ASSERT_NE(rt().first<obj_captcha>(), nullptr);
    EXPECT_TRUE(urls().opened.empty());
    bot_->step(90);
    // Looks the character up again before the old pointer is read, since 90 steps have passed and
    // it could have left.
    ASSERT_NE(rt().first<obj_zoppa_obj>(), nullptr);
    EXPECT_EQ(skeleton_animation_get(*character), "0_action_0_");
    pass_gate();
    ASSERT_EQ(urls().opened.size(), 1u);
    // The whole link from the list is opened, with its language part, and not one rebuilt from the
    // bundle.
    EXPECT_EQ(urls().opened[0], store + "com.pexmoor.boats&hl=en");
    EXPECT_EQ(rt().first<obj_zoppa_obj>(), nullptr);
    EXPECT_EQ(events_named("Cross_promo"), 4);  // shows and tap, each for all and first runs
}

TEST_F(PromoMapTest, ASecondRunWithTheSameAnswerDownloadsNothing) {
    ASSERT_NE(open_promo_map(), nullptr);
    answer(two_apps);
    ASSERT_EQ(serve_icons(png(128, 128)), 2);
    // The game goes before the network it uses is replaced. The save folder stays, so the second
    // run finds the list and both icons on disk.
    game.reset();
    network = FakeNetwork();
    ASSERT_NE(open_promo_map(), nullptr);
    answer(two_apps);
    EXPECT_EQ(serve_icons(png(128, 128)), 0);
    EXPECT_TRUE(logged("ZOPPA: checking zoppa list item 1"));
    bot_->step(320);
    EXPECT_NE(rt().first<obj_zoppa_obj>(), nullptr);
}

// Each answer runs in a fresh game, and one loop checks them all: what was kept, which addresses
// were asked for, and that nothing was opened or drawn from bad data.
TEST_F(PromoMapTest, HostileAnswersAreSkippedOrRefusedWithoutACrash) {
    nlohmann::json huge = {{"ads", nlohmann::json::array()}};
    for (int i = 0; i < 500; ++i) huge["ads"].push_back(entry(host + "/icons/x.png", "com.a.b"));
    struct Case {
        const char* what;
        std::string body;
        std::size_t kept;  // entries in zoppa.map; npos: no map written
    };
    // Kept apart from 0, which means that a map was written with an empty list.
    const std::size_t none = std::string::npos;
    // Two outcomes are told apart. An entry of the right shape with a refused address is dropped
    // and the map is still written, while an answer of the wrong shape is refused whole. The plain
    // http link has the store's own host, so it shows that the scheme counts too.
    const std::vector<Case> cases = {
        {"file icon", nlohmann::json{{"ads", {entry("file:///etc/passwd", "com.a.b")}}}.dump(), 0},
        {"foreign link",
         nlohmann::json{{"ads", {{{"img", host + "/i.png"}, {"link", "https://evil.example/x"}}}}}
             .dump(),
         0},
        {"plain http store link",
         nlohmann::json{
             {"ads", {{{"img", host + "/i.png"}, {"link", "http://store.pexmoor.example/x"}}}}}
             .dump(),
         0},
        {"huge list", huge.dump(), 20},
        {"ads not a list", R"({"ads": {"img": "x"}})", none},
        {"entry not an object", R"({"ads": [1, 2]})", none},
        {"link not a text", R"({"ads": [{"img": "http://a/b.png", "link": 5}]})", none},
        {"a list at the top", R"([1, 2, 3])", none},
        {"not json", "<html>", none},
        {"deeply nested", std::string(5000, '[') + std::string(5000, ']'), none},
        {"error", R"({"err": "down"})", none},
        {"wild numbers",
         nlohmann::json{{"sec", 1e300}, {"pause", -5}, {"ads", {entry(host + "/i.png", "com.a.b")}}}
             .dump(),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the zoppa.map and icons of one case would still be there for the next, and
        // a refused answer would seem to have been kept.
        std::filesystem::remove_all(save_dir());
        SetUp();
        network = FakeNetwork();
        ASSERT_NE(open_promo_map(), nullptr);
        auto asked = requests_with("get_promo.php");
        ASSERT_FALSE(asked.empty());
        network.reply(asked.back()->id, c.body);
        bot_->step(2);
        // The count is ignored because some cases leave no entry and so ask for no icon.
        serve_icons("not a picture");
        // Longer than the 300 and 320 steps after which the other tests find the character, so it
        // has had its time to come.
        bot_->step(400);
        EXPECT_FALSE(rt().ended());
        const nlohmann::json cache = read_map("zoppa.map");
        if (c.kept == none) {
            EXPECT_TRUE(cache.is_null());
            EXPECT_NE(global.zoppa_req, 1);
        } else {
            ASSERT_TRUE(cache.contains("ads"));
            EXPECT_EQ(cache["ads"].size(), c.kept);
            // Both numbers are held to a range: 1e300 must come out as at most 600 and -5 as at
            // least 1. They are also read where the answer gave neither, so the game has to fill
            // them in.
            EXPECT_LE(cache["sec"].get<double>(), 600);
            EXPECT_GE(cache["pause"].get<double>(), 1);
        }
        for (const auto& r : network.requests()) {
            // Searching from position 0 only makes this a test of how the address begins, so a
            // file address fails it.
            EXPECT_TRUE(r.http.url.rfind("http://", 0) == 0 || r.http.url.rfind("https://", 0) == 0)
                << r.http.url;
        }
        EXPECT_TRUE(urls().opened.empty());
        // An icon that is not a picture is neither attached nor drawn.
        if (auto* ch = rt().first<obj_zoppa_obj>()) {
            EXPECT_LT(ch->icon, 0);
        }
        for (auto* b : rt().all<obj_zoppa_static>()) EXPECT_LT(b->static_spr, 0);
    }
}

}  // namespace
}  // namespace wy::game::test
