// Downloads end to end with the real pack service and a loopback HTTP server: a pack lands and
// the game moves on; an archive with an escaping path is refused, twice, and nothing lands; a
// trickling server fails its download without holding up the next one.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/packs/curl_pack_service.h"
#include "tests/game/core/packs/download/download_fixture.h"
#include "tests/platform/net/loopback_server.h"
#include "tests/platform/packs/zip_fixture.h"
#include "tests/support/real_time.h"

namespace wy::game::test {
namespace {

namespace fs = std::filesystem;
using wy::testing::LoopbackServer;
using wy::testing::ZipEntry;

constexpr int success = 1, failure = 2;

class CurlDownloadTest : public DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        game.reset();  // again, with the real service
        packs::PackServiceConfig config;
        config.source = server.url("/packs");
        config.save_dir = save_dir();
        config.transfer.min_rate_bytes_per_s = 5'000;  // a short window, for the trickle
        config.transfer.rate_window_ms = 300;
        service = std::make_unique<packs::CurlPackService>(config);
        make_game([this](GameOptions& o) {
            o.subsystems = all_subsystems_but("menus");
            o.platform.packs = service.get();
        });
        houses_lists_creation_func();
        assets_packs_init();
        enter(rm_menu_map);
        client = rt().instance_create<obj_test_client>(0, 0);
    }
    void TearDown() override {
        game.reset();
        service.reset();
    }

    void serve(const std::string& pack, const std::vector<ZipEntry>& entries) {
        std::string file = path(pack.substr(pack.rfind('/') + 1) + ".zip");
        wy::testing::write_zip(file, entries);
        server.route("/packs/" + pack + ".zip", {.body = wy::testing::read_bytes(file)});
    }
    // Steps the game in real time until the downloads have ended, at most 10 seconds.
    void run_downloads() {
        ASSERT_TRUE(wy::test::step_in_real_time(
            [&] { step(); }, [&] { return downloaders().empty(); }, std::chrono::seconds(10)))
            << "the download did not end";
    }

    LoopbackServer server;
    std::unique_ptr<packs::CurlPackService> service;
    obj_test_client* client = nullptr;
};

TEST_F(CurlDownloadTest, APackLandsAndTheChosenHouseOpens) {
    serve("hospital", {{"sd/house/hospital/spr_h7_wall.png", std::string(5000, 'x')},
                       {"sd/transport/g99_ambulance/spr_c_g99_ambulance_0.png", "picture"}});
    global.next_house = 7;
    assets_packs_fetch("hospital", client->id, success, client->id, failure);
    run_downloads();

    EXPECT_EQ(client->events, std::vector<int>{success});
    EXPECT_EQ(read_map(loaded_pack_file)["hospital"], 1);
    EXPECT_EQ(assets_packs_get_path("hospital"), "hospital");
    EXPECT_TRUE(fs::exists(save_file("hospital/sd/house/hospital/spr_h7_wall.png")));
    EXPECT_EQ(global.cur_house, 7);
    EXPECT_EQ(global.room_next_, rm_g1_assemble);
}

TEST_F(CurlDownloadTest, AnArchiveThatEscapesItsFolderIsRefusedAndNothingLands) {
    serve("house/pack_forge", {{"sd/house/forge/ok.png", "fine"}, {"../escaped.txt", "bad"}});
    serve("hospital", {{"/tmp/absolute.txt", "bad"}});
    for (const char* pack : {"house/pack_forge", "hospital"}) {
        SCOPED_TRACE(pack);
        client->events.clear();
        assets_packs_fetch(pack, client->id, success, client->id, failure);
        run_downloads();
        EXPECT_EQ(client->events, std::vector<int>{failure});
        EXPECT_EQ(read_map(loaded_pack_file).value(pack, 0), 0);
    }
    EXPECT_GT(server.hits("/packs/house/pack_forge.zip"), 0);
    EXPECT_FALSE(fs::exists(save_file("escaped.txt")));
    EXPECT_FALSE(fs::exists(path("escaped.txt")));
    EXPECT_FALSE(fs::exists("/tmp/absolute.txt"));
    EXPECT_FALSE(fs::exists(save_file("house")));
    EXPECT_FALSE(fs::exists(save_file("hospital")));
    EXPECT_EQ(global.room_next_, -4);
}

TEST_F(CurlDownloadTest, ATricklingServerFailsTheDownloadAndTheNextOneLands) {
    // One byte every 40 ms: each byte is progress, so only the service's rate rule ends it.
    server.route("/packs/hospital.zip",
                 {.body = std::string(50'000, 'x'), .piece = 1, .pause_ms = 40});
    serve("house/pack_forge", {{"sd/house/forge/spr_anvil.png", "anvil"}});
    assets_packs_fetch("hospital", client->id, success, client->id, failure);
    run_downloads();
    EXPECT_EQ(client->events, std::vector<int>{failure});
    EXPECT_TRUE(logged("async error"));
    EXPECT_EQ(read_map(loaded_pack_file).value("hospital", 0), 0);

    // Queued behind the hospital's resend, which trickles and fails as well.
    client->events.clear();
    global.next_house = 5;
    assets_packs_fetch("house/pack_forge", client->id, success, client->id, failure);
    run_downloads();
    EXPECT_EQ(client->events, std::vector<int>{success});
    EXPECT_EQ(server.hits("/packs/hospital.zip"), 2);
    EXPECT_EQ(global.room_next_, rm_g1_assemble);
}

}  // namespace
}  // namespace wy::game::test
