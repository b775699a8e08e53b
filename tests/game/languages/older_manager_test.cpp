// The older language manager against a loopback content server: the version walk of an
// outdated part, the codes a server may name, and archives whose entries would escape.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/languages/load_dlg/obj_load_dlg.h"
#include "game/languages/older/obj_loc_man_old.h"
#include "platform/net/curl_network.h"
#include "tests/game/core/game_fixture.h"
#include "tests/platform/net/loopback_server.h"
#include "tests/platform/packs/zip_fixture.h"
#include "tests/support/real_time.h"

namespace wy::game::test {
namespace {

namespace fs = std::filesystem;
using wy::testing::ZipEntry;
// The settings give the server's root address and the manager adds this path itself, so each route
// must begin with it.
constexpr const char* base = "/resources/quandel_test/";

// Runs the manager with a real network client against a server inside the test. German starts at
// version 1 of one part, while the server's list offers version 3.
class OlderManager : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The settings and the localized map are written before the game is made, so that it finds
        // the server address and the installed versions.
        write_settings("[main]\nlang=en\n[loc]\nserver=" + server.url("/") + "\n");
        nlohmann::json english;
        for (const char* part :
             {"base", "pool", "green_house", "water_mill", "small_bridge", "forge"})
            english[part] = 2;
        english["repair"] = 1;
        write_map("localized.map", {{"en", english}, {"de", {{"base", 1}}}});
        // Besides German and French the list names two codes the manager must refuse: one that
        // climbs out of its folder and one in capitals.
        server.route(std::string(base) + "localized.json",
                     {.body = R"({"de": {"base": 3}, "../up": {"base": 1}, "DE": {"base": 1},)"
                              R"( "fr": {"base": 1}})"});
        server.route(std::string(base) + "sizes.json", {.body = R"({"de/base_2.zip": 100})"});
        make_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            o.platform.network = &network_;
        });
        rt().start(rm_menu_map);
        manager = rt().instance_create<obj_loc_man_old>(0, 0);
    }
    // The game uses network_, and members of this class are destroyed before those of the base
    // class. Dropping the game here ends that use while network_ still exists.
    void TearDown() override { game.reset(); }

    // Packs the entries into served.zip and serves its bytes under the given name. Each call
    // writes the same file again, so it holds the archive served last.
    void serve(const std::string& archive, const std::vector<ZipEntry>& entries) {
        std::string file = path("served.zip");
        wy::testing::write_zip(file, entries);
        server.route(std::string(base) + "content/" + archive,
                     {.body = wy::testing::read_bytes(file)});
    }
    // Steps in real time until the condition holds, at most 10 seconds.
    bool run_until(const std::function<bool()>& done) {
        return wy::test::step_in_real_time([&] { step(); }, done, std::chrono::seconds(10));
    }
    void fetch_list() {
        manager->request_list();
        ASSERT_TRUE(run_until([&] { return manager->online == 1; }));
    }
    // Waits for an empty queue and for no open request. The queue alone would not do, since it can
    // be empty while the last archive is still on its way.
    void choose_german() {
        manager->pending_loc = "de";
        manager->apply_pending_loc();
        ASSERT_TRUE(run_until([&] { return manager->to_load.empty() && manager->f_req < 0; }));
    }
    // Reads the version from the saved map rather than from the manager, so it shows what a later
    // start would find. It gives 0 when German has no base entry.
    int installed_base() { return read_map("localized.map")["de"].value("base", 0); }

    wy::testing::LoopbackServer server;
    net::CurlNetwork network_;
    obj_loc_man_old* manager = nullptr;
};

TEST_F(OlderManager, WalksEveryVersionOfAnOutdatedPart) {
    // From installed version 1 to offered version 3 the manager must fetch base_2 and then base_3,
    // not just the newest archive.
    serve("de/base_2.zip", {{"sound/gc_hello.ogg", "two"}});
    // The same archive body serves version 3; its file replaces version 2's.
    server.route(std::string(base) + "content/de/base_3.zip",
                 {.body = wy::testing::read_bytes(path("served.zip"))});
    fetch_list();
    EXPECT_FALSE(manager->lpacks.contains("../up"));
    EXPECT_FALSE(manager->lpacks.contains("DE"));
    // The answer is 1 for a part that is up to date and 0 for an outdated one. Part -1 asks about
    // the language as a whole.
    EXPECT_EQ(check_gpack(0, "de"), 0);
    EXPECT_EQ(check_gpack(-1, "de"), 0);  // base, the first part, is older
    EXPECT_EQ(check_gpack(0, "en"), 1);
    EXPECT_EQ(check_gpack(7, "en"), -1);

    choose_german();
    EXPECT_TRUE(logged("TO DOWNLOAD: de/base_2.zip"));
    EXPECT_TRUE(logged("TO DOWNLOAD: de/base_3.zip"));
    EXPECT_TRUE(logged("TOTAL SIZE: 100"));  // base_3 has no size: it adds nothing
    ASSERT_TRUE(run_until([&] { return logged("COMPLETE!"); }));
    EXPECT_EQ(installed_base(), 3);
    EXPECT_EQ(check_gpack(0, "de"), 1);
    EXPECT_TRUE(fs::exists(save_file("de/sound/gc_hello.ogg")));
    // The downloaded archive is removed once its files are unpacked.
    EXPECT_FALSE(fs::exists(save_file("download/pack.zip")));
    EXPECT_EQ(global.current_mod, "de");
}

TEST_F(OlderManager, AnArchiveWithAnEscapingEntryLandsNothing) {
    // One entry climbs out with "..", the other names an absolute path.
    for (const char* escaping : {"../outside.ogg", "/tmp/absolute_from_pack.ogg"}) {
        SCOPED_TRACE(escaping);
        // Clears what the previous round may have left, so the checks below speak for this round
        // alone.
        fs::remove_all(save_file("de"));
        // The harmless entry stands first in the archive. It must not land either, so one bad
        // entry has to stop the whole archive.
        serve("de/base_2.zip", {{"sound/gc_hello.ogg", "fine"}, {escaping, "escaped"}});
        fetch_list();
        manager->pending_loc = "de";
        manager->apply_pending_loc();
        ASSERT_TRUE(run_until([&] { return logged("CONNECTION ERROR!"); }));
        EXPECT_FALSE(fs::exists(path("outside.ogg")));
        EXPECT_FALSE(fs::exists(save_file("outside.ogg")));
        EXPECT_FALSE(fs::exists("/tmp/absolute_from_pack.ogg"));
        EXPECT_FALSE(fs::exists(save_file("de/sound/gc_hello.ogg")));
        // The version stays at 1, so the next round asks for base_2 again.
        EXPECT_EQ(installed_base(), 1);
        EXPECT_NE(global.current_mod, "de");
        ASSERT_NE(rt().first<obj_load_dlg>(), nullptr);
        // The dialog and the log are cleared for the next round, whose wait would otherwise end at
        // once on the old error line.
        rt().first<obj_load_dlg>()->close();
        rt().log().clear();
    }
}

TEST_F(OlderManager, OfflineAPresentLanguageAppliesWithoutTheDialog) {
    // No list is fetched here. The map holds every English part written in SetUp, but just the
    // base for German, so only the German choice brings up the dialog.
    manager->pending_loc = "en";
    manager->apply_pending_loc();
    step();
    EXPECT_EQ(rt().first<obj_load_dlg>(), nullptr);
    manager->pending_loc = "de";
    manager->apply_pending_loc();
    step();
    ASSERT_NE(rt().first<obj_load_dlg>(), nullptr);
    EXPECT_EQ(rt().first<obj_load_dlg>()->sta, 2);
}

TEST(OlderManagerAbsent, EveryQuestionAnswersMinusOne) {
    // A bare runtime holds no manager, so there is nothing to answer from.
    Runtime runtime;
    EXPECT_EQ(check_gpack(0, "en"), -1);
    EXPECT_EQ(check_gpack(-1, "de"), -1);
}

}  // namespace
}  // namespace wy::game::test
