/*
 * Takes CurlPackService through whole pack downloads and judges them by their events, the pack
 * states and the files left in the save folder. Archives are built on disk, then served over
 * loopback HTTP or through a file address. start_download gives a request number, and the wait
 * helpers poll take_events until that request has ended. They drop events they don't look for, so
 * requests that run together have to be awaited together with wait_ends. A route must be in place
 * before its download starts, and limits go into the config before the service is built.
 */
#include "platform/packs/curl_pack_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "platform/net/url.h"
#include "tests/engine/files/temp_dir.h"
#include "tests/platform/net/loopback_server.h"
#include "tests/platform/packs/zip_fixture.h"

namespace wy::packs {
namespace {

using testing::LoopbackServer;
using testing::read_bytes;
using testing::Route;
using testing::write_zip;
using testing::ZipEntry;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct Outcome {
    std::vector<nlohmann::json> progress;
    nlohmann::json end;  // the final event; null when none came within 5 s
};

// Collects the events of the requests until each has had its final one.
std::map<int, Outcome> wait_ends(CurlPackService& svc, const std::vector<int>& requests) {
    std::map<int, Outcome> out;
    // Creates an empty outcome for each request up front, so that all_ended waits for every one of
    // them and events of other requests are recognised and skipped.
    for (int r : requests) out[r];
    auto all_ended = [&] {
        return std::all_of(out.begin(), out.end(), [](auto& o) { return !o.second.end.is_null(); });
    };
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline && !all_ended()) {
        for (const AsyncEvent& e : svc.take_events()) {
            EXPECT_EQ(e.kind, AsyncKind::pack);
            EXPECT_EQ(e.data["id"], "remote_assets");
            auto it = out.find(e.data["request"].get<int>());
            if (it == out.end()) continue;
            // "download" marks progress; any other status, such as "complete", "error" or
            // "cancel", is taken as the end.
            if (e.data["status"] == "download") {
                it->second.progress.push_back(e.data);
            } else {
                it->second.end = e.data;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // After a timeout some ends may still be null. Reading "status" from a null value gives null,
    // which fails the caller's comparison instead of crashing.
    return out;
}

Outcome wait_end(CurlPackService& svc, int request) { return wait_ends(svc, {request})[request]; }

// Waits until some bytes of the request have arrived.
void wait_first_bytes(CurlPackService& svc, int request) {
    // The events read here are lost to a later wait_end, including progress. FAIL leaves only this
    // function, so the calling test runs on after a timeout.
    auto deadline = Clock::now() + std::chrono::seconds(3);
    while (Clock::now() < deadline) {
        for (const AsyncEvent& e : svc.take_events()) {
            if (e.data["request"] == request && e.data.value("downloaded_size", 0) > 0) return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    FAIL() << "no bytes arrived";
}

std::string filler(std::size_t size) {
    std::string s(size, '\0');
    // A xorshift generator with a fixed, non-zero seed (zero would stay zero). Each call yields
    // the same sequence, so a test can compare a landed file with a fresh filler of the same size,
    // and a shorter filler is a prefix of a longer one.
    std::uint32_t x = 2463534242u;
    for (char& c : s) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    return s;  // incompressible, so archive sizes follow content sizes
}

class PackServiceTest : public wy::testing::TempDirTest {
protected:
    // The save folder exists before any test body runs, so tests can plant files or links in it
    // before they build a service.
    PackServiceTest() { fs::create_directories(save()); }

    std::string save() const { return path("save"); }
    std::string saved(const std::string& rel) const { return path("save/" + rel); }

    // Writes a pack archive and serves it at /packs/<name>.zip; returns its bytes.
    std::string serve_pack(const std::string& name, const std::vector<ZipEntry>& entries,
                           Route route = {}) {
        // The counter keeps file names apart and avoids using the pack name, which may contain a
        // slash as in "house/pack_forge".
        std::string file = path("made-" + std::to_string(made_++) + ".zip");
        write_zip(file, entries);
        // Replaces any body in the given route, so callers set only the pace or the stall.
        route.body = read_bytes(file);
        server.route("/packs/" + name + ".zip", route);
        return route.body;
    }

    PackServiceConfig config() const {
        PackServiceConfig c;
        c.source = server.url("/packs");
        c.save_dir = save();
        // Shorter than the 5 s of wait_ends, so a stuck transfer shows up as an error event and
        // not as a missing end.
        c.transfer.stall_timeout_ms = 2'000;
        return c;
    }

    // Nothing but the record file and the empty staging area is in the save folder.
    void expect_save_folder_untouched() const {
        for (const auto& entry : fs::directory_iterator(save())) {
            std::string name = entry.path().filename().string();
            if (name == ".pack_staging") {
                EXPECT_TRUE(fs::is_empty(entry.path()));
            } else {
                EXPECT_EQ(name, "asset_packs.json");
            }
        }
    }

    // Belongs to the fixture and so outlives the services, which are locals of the test bodies.
    LoopbackServer server;
    int made_ = 0;
};

// Paths are relative to the pack's own folder: "sd/hospital/spr_bed.png" lands as
// "hospital/sd/hospital/spr_bed.png" in the save folder.
const std::vector<ZipEntry> hospital_pack = {
    {"sd/hospital/spr_bed.png", filler(30'000)},
    {"HD/hospital/spr_bed.png", filler(60'000)},
};

// Each top folder here becomes a sub-pack with a state of its own, such as "house/pack_forge".
const std::vector<ZipEntry> house_pack = {
    {"pack_forge/sd/house/forge/spr_anvil.png", filler(20'000)},
    {"pack_water_mill/sd/house/water_mill/spr_wheel.png", filler(20'000)},
    {"pack_fountain/HD/house/fountain/spr_jet.png", filler(20'000)},
};

TEST_F(PackServiceTest, ADownloadReportsProgressAndLandsThePack) {
    // The content alone is 90,000 bytes, so at 16,000 per piece it takes at least six pieces,
    // enough for the two or more progress events expected below.
    std::string archive = serve_pack("hospital", hospital_pack, {.piece = 16'000, .pause_ms = 10});
    CurlPackService svc(config());
    EXPECT_EQ(svc.state("hospital"), "not_ready");

    PackDownload d = svc.start_download("hospital");
    Outcome o = wait_end(svc, d.request);
    ASSERT_EQ(o.end["status"], "complete") << o.end.dump();
    EXPECT_EQ(o.end["pack"], "hospital");
    ASSERT_GE(o.progress.size(), 2u);
    std::int64_t last = -1;
    for (const auto& p : o.progress) {
        std::int64_t done = p["downloaded_size"], total = p["total_size"];
        // Equal counts are fine, since two events may come without new bytes between them; only a
        // step back is wrong.
        EXPECT_GE(done, last);
        // The size is unknown only until the first bytes come.
        EXPECT_LE(done, total > 0 ? total : 0);
        EXPECT_LE(p["percent"].get<int>(), 100);
        last = done;
    }
    EXPECT_EQ(o.progress.back()["downloaded_size"], archive.size());
    EXPECT_EQ(o.progress.back()["total_size"], archive.size());
    EXPECT_EQ(o.progress.back()["percent"], 100);

    EXPECT_EQ(svc.state("hospital"), "ready");
    // A folder inside a landed pack can be asked for by its path as well.
    EXPECT_EQ(svc.state("hospital/sd/hospital"), "ready");
    EXPECT_EQ(read_bytes(saved("hospital/HD/hospital/spr_bed.png")), filler(60'000));
    // Staging must be emptied once the pack has landed; the folder itself stays.
    EXPECT_TRUE(fs::is_empty(saved(".pack_staging")));
}

TEST_F(PackServiceTest, ACombinedRequestLandsBothPacksUnderOneTotal) {
    std::size_t total =
        serve_pack("house", house_pack).size() +
        serve_pack("hospital", hospital_pack, {.piece = 16'000, .pause_ms = 5}).size();
    CurlPackService svc(config());
    PackDownload d = svc.start_download("house,hospital");
    Outcome o = wait_end(svc, d.request);
    ASSERT_EQ(o.end["status"], "complete") << o.end.dump();
    EXPECT_EQ(o.end["pack"], "house,hospital");
    ASSERT_FALSE(o.progress.empty());
    // Even the first progress event must carry the sum of both archives, so the size of the second
    // has to be known before the first is through.
    for (const auto& p : o.progress) EXPECT_EQ(p["total_size"], total) << p.dump();
    EXPECT_EQ(o.progress.back()["downloaded_size"], total);

    for (const char* name : {"house", "hospital", "house/pack_forge", "house/pack_water_mill",
                             "house/pack_fountain"}) {
        EXPECT_EQ(svc.state(name), "ready") << name;
    }
    EXPECT_TRUE(fs::exists(saved("house/pack_forge/sd/house/forge/spr_anvil.png")));
    EXPECT_TRUE(fs::exists(saved("hospital/sd/hospital/spr_bed.png")));
}

TEST_F(PackServiceTest, ASubPackAloneLeavesItsGroupMissingUntilTheGroupLands) {
    // The sub-pack is served with the content "old", which differs from the group's version, so
    // the last check can tell whether the group's download replaced it.
    serve_pack("house/pack_forge", {{"sd/house/forge/spr_anvil.png", "old"}});
    serve_pack("house", house_pack);
    CurlPackService svc(config());
    ASSERT_EQ(wait_end(svc, svc.start_download("house/pack_forge").request).end["status"],
              "complete");
    EXPECT_EQ(svc.state("house/pack_forge"), "ready");
    EXPECT_EQ(svc.state("house"), "not_ready");
    // A sub-pack that was never fetched stays missing even though its sibling has landed.
    EXPECT_EQ(svc.state("house/pack_fountain"), "not_ready");

    ASSERT_EQ(wait_end(svc, svc.start_download("house").request).end["status"], "complete");
    EXPECT_EQ(svc.state("house"), "ready");
    EXPECT_EQ(read_bytes(saved("house/pack_forge/sd/house/forge/spr_anvil.png")), filler(20'000));
}

TEST_F(PackServiceTest, FailedDownloadsEndWithAnErrorAndLandNothing) {
    const std::string outside = path("escaped.txt");
    // Two steps up from "save/parent" is the test's own directory, so an entry that got out would
    // appear exactly at outside.
    serve_pack("parent", {{"sd/a.png", "a"}, {"../../escaped.txt", "x"}});
    serve_pack("absolute", {{"sd/a.png", "a"}, {outside, "x"}});
    serve_pack("link", {{"sd/a.png", "a"}, {"sd/b.png", "/etc/passwd", ZipEntry::link}});
    // 5,000 equal letters compress to very little: the archive passes the transfer cap, and the
    // 4,000-byte entry limit is what stops it.
    serve_pack("oversized", {{"sd/a.png", "a"}, {"sd/big.png", std::string(5'000, 'z')}});
    serve_pack("huge", {{"sd/a.png", filler(3'000)}});
    server.route("/packs/broken.zip", {.body = "this is not an archive"});
    struct Case {
        std::string request;
        // Only a part of the message, looked up with find, so the rest of the wording may change.
        std::string why;
        bool asks_server = true;
    } cases[] = {
        {"missing", "http 404"},
        {"parent", "\"..\""},
        {"absolute", "absolute"},
        {"link", "link"},
        {"oversized", "entry too large"},
        {"huge", "too large"},  // the archive itself is over the transfer cap
        {"broken", "zip"},
        {"../escaped", "bad pack name", false},
        {"/tmp/escaped", "bad pack name", false},
        {"house/../../escaped", "bad pack name", false},
        {"", "bad pack name", false},
    };
    PackServiceConfig c = config();
    c.unpack.max_entry_bytes = 4'000;
    c.transfer.max_bytes = 2'000;
    // Every archive above stays under 2 000 bytes but "huge".
    CurlPackService svc(c);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.request);
        PackDownload d = svc.start_download(k.request);
        Outcome o = wait_end(svc, d.request);
        ASSERT_EQ(o.end["status"], "error") << o.end.dump();
        EXPECT_NE(o.end["error"].get<std::string>().find(k.why), std::string::npos) << o.end.dump();
        EXPECT_EQ(svc.state(k.request), "not_ready");
        // Names refused as bad must never reach the server, while the other cases must have been
        // requested at least once.
        EXPECT_EQ(server.hits("/packs/" + k.request + ".zip") > 0, k.asks_server);
    }
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(path("escaped.zip")));
    expect_save_folder_untouched();
}

TEST_F(PackServiceTest, AnUnreachableServerEndsWithAnError) {
    PackServiceConfig c = config();
    c.source = "http://127.0.0.1:" + std::to_string(LoopbackServer::closed_port()) + "/packs";
    CurlPackService svc(c);
    Outcome o = wait_end(svc, svc.start_download("hospital").request);
    EXPECT_EQ(o.end["status"], "error");
    EXPECT_EQ(svc.state("hospital"), "not_ready");
}

TEST_F(PackServiceTest, CancelStopsTheRunningAndTheWaitingDownloads) {
    // About 3 s to arrive whole.
    serve_pack("hospital", hospital_pack, {.piece = 3'000, .pause_ms = 100});
    serve_pack("house", house_pack);
    CurlPackService svc(config());
    // With nothing running or waiting there is nothing to cancel, which the return value reports.
    EXPECT_FALSE(svc.cancel());
    int running = svc.start_download("hospital").request;
    int waiting = svc.start_download("house").request;
    // Makes sure that the first download is under way while the second still waits behind it; the
    // hit count of 0 for house below confirms that it never started.
    wait_first_bytes(svc, running);
    auto asked = Clock::now();
    EXPECT_TRUE(svc.cancel());
    auto ends = wait_ends(svc, {running, waiting});
    EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(500));
    EXPECT_EQ(ends[running].end["status"], "cancel");
    EXPECT_EQ(ends[waiting].end["status"], "cancel");
    // Both downloads have ended by now, so a second cancel finds nothing.
    EXPECT_FALSE(svc.cancel());
    EXPECT_EQ(server.hits("/packs/house.zip"), 0);
    EXPECT_EQ(svc.state("hospital"), "not_ready");
    EXPECT_FALSE(fs::exists(saved("hospital")));
    expect_save_folder_untouched();

    // The service goes on working after a cancel.
    EXPECT_EQ(wait_end(svc, svc.start_download("house").request).end["status"], "complete");
}

TEST_F(PackServiceTest, AStalledServerIsReportedAndCanBeCancelled) {
    serve_pack("hospital", hospital_pack, {.stall_after = 1'000});
    {
        PackServiceConfig c = config();
        c.transfer.stall_timeout_ms = 300;
        CurlPackService svc(c);
        Outcome o = wait_end(svc, svc.start_download("hospital").request);
        EXPECT_EQ(o.end["status"], "error");
        // The transfer's own reason has to come through in the event's error text.
        EXPECT_NE(o.end["error"].get<std::string>().find("stalled"), std::string::npos);
    }
    {
        PackServiceConfig c = config();
        c.transfer.stall_timeout_ms = 0;  // left to the caller
        CurlPackService svc(c);
        int request = svc.start_download("hospital").request;
        wait_first_bytes(svc, request);
        // Leaves the connection silent for a while; the request must still be running, or cancel
        // would return false.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_TRUE(svc.cancel());
        EXPECT_EQ(wait_end(svc, request).end["status"], "cancel");
    }
    expect_save_folder_untouched();
}

TEST_F(PackServiceTest, ATricklingServerFailsAndTheNextDownloadGoesOn) {
    // One byte every 40 ms keeps the stall timer from running out; the rate rule does not.
    serve_pack("hospital", hospital_pack, {.piece = 1, .pause_ms = 40});
    serve_pack("house", house_pack);
    PackServiceConfig c = config();
    // One byte every 40 ms is about 25 bytes per second, far below this minimum, so the download
    // fails after roughly one window of 300 ms. The house archive is sent without pauses and is
    // not affected.
    c.transfer.min_rate_bytes_per_s = 5'000;
    c.transfer.rate_window_ms = 300;
    CurlPackService svc(c);
    auto started = Clock::now();
    int slow = svc.start_download("hospital").request;
    int next = svc.start_download("house").request;
    auto ends = wait_ends(svc, {slow, next});
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(3));
    ASSERT_EQ(ends[slow].end["status"], "error") << ends[slow].end.dump();
    EXPECT_NE(ends[slow].end["error"].get<std::string>().find("too slow"), std::string::npos);
    // Bytes did arrive, so the failure comes from the pace and not from a dead connection.
    EXPECT_FALSE(ends[slow].progress.empty());
    EXPECT_EQ(svc.state("hospital"), "not_ready");
    EXPECT_FALSE(fs::exists(saved("hospital")));
    EXPECT_EQ(ends[next].end["status"], "complete") << ends[next].end.dump();
    EXPECT_EQ(svc.state("house"), "ready");
}

TEST_F(PackServiceTest, AFileSourceServesArchivesAndFolders) {
    fs::create_directories(path("packs"));
    write_zip(path("packs/hospital.zip"), hospital_pack);
    fs::create_directories(path("packs/voice_ru/ru/sound"));
    std::ofstream(path("packs/voice_ru/ru/sound/gc_hello.ogg")) << "ogg";
    fs::create_directories(path("packs/voice_de/de/sound"));
    // A link inside a pack folder, which the voice_de case below expects to be refused.
    fs::create_symlink("/etc/passwd", path("packs/voice_de/de/sound/gc_hello.ogg"));

    PackServiceConfig c = config();
    c.source = net::file_url(path("packs"));
    CurlPackService svc(c);
    EXPECT_TRUE(svc.reachable());

    Outcome o = wait_end(svc, svc.start_download("voice_ru,hospital").request);
    ASSERT_EQ(o.end["status"], "complete") << o.end.dump();
    // A folder counts with the size of its files, here the 3 bytes of "ogg", and an archive with
    // its own file size, not that of its content.
    std::int64_t total = 3 + static_cast<std::int64_t>(fs::file_size(path("packs/hospital.zip")));
    EXPECT_EQ(o.progress.back()["total_size"], total);
    EXPECT_EQ(o.progress.back()["downloaded_size"], total);
    EXPECT_EQ(svc.state("voice_ru/ru/sound"), "ready");
    EXPECT_EQ(read_bytes(saved("voice_ru/ru/sound/gc_hello.ogg")), "ogg");
    EXPECT_EQ(svc.state("hospital"), "ready");

    struct Case {
        const char* request;
        const char* why;
    } refused[] = {{"voice_de", "link"}, {"voice_fr", "no pack"}};
    for (const Case& k : refused) {
        Outcome bad = wait_end(svc, svc.start_download(k.request).request);
        EXPECT_EQ(bad.end["status"], "error");
        EXPECT_NE(bad.end["error"].get<std::string>().find(k.why), std::string::npos) << bad.end;
        // A refused pack must not leave even an empty folder behind.
        EXPECT_FALSE(fs::exists(saved(k.request)));
    }

    c.source = net::file_url(path("no-such-folder"));
    EXPECT_FALSE(CurlPackService(c).reachable());
}

TEST_F(PackServiceTest, APackFolderBehindALinkIsRefused) {
    serve_pack("house/pack_forge", {{"sd/house/forge/spr_anvil.png", "a"}});
    fs::create_directories(path("elsewhere"));
    // save/house now leads out of the save folder, so a pack written through it would land in
    // "elsewhere", which the last check expects to be empty.
    fs::create_directory_symlink(path("elsewhere"), saved("house"));
    CurlPackService svc(config());
    Outcome o = wait_end(svc, svc.start_download("house/pack_forge").request);
    EXPECT_EQ(o.end["status"], "error");
    EXPECT_NE(o.end["error"].get<std::string>().find("link"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(path("elsewhere")));
}

TEST_F(PackServiceTest, ScanWritesTheLocalConfigurationAndForgetsVanishedPacks) {
    serve_pack("hospital", hospital_pack);
    fs::create_directories(saved(".pack_staging/7-0"));  // left by an interrupted run
    std::string id;
    {
        CurlPackService svc(config());
        // Building the service is enough to clear the leftovers; no scan has run yet.
        EXPECT_FALSE(fs::exists(saved(".pack_staging/7-0")));
        // The id stays empty until the first scan of this save folder.
        EXPECT_EQ(svc.local_config_id(), "");
        svc.scan();
        id = svc.local_config_id();
        EXPECT_NE(id, "");
        ASSERT_EQ(wait_end(svc, svc.start_download("hospital").request).end["status"], "complete");
    }
    // The first service is gone by now, so the id and the state can only come from what it wrote
    // to the save folder.
    CurlPackService again(config());
    EXPECT_EQ(again.local_config_id(), id);
    EXPECT_EQ(again.state("hospital"), "ready");

    fs::remove_all(saved("hospital"));
    // The scan has to run while the folder is missing, so that the pack's record is dropped before
    // the bare folder appears.
    again.scan();
    fs::create_directories(saved("hospital"));  // a bare folder is no pack
    EXPECT_EQ(again.state("hospital"), "not_ready");
}

TEST_F(PackServiceTest, ClosingDuringADownloadDoesNotWait) {
    serve_pack("hospital", hospital_pack, {.stall_after = 500});
    auto started = Clock::now();
    {
        PackServiceConfig c = config();
        // With the stall timeout off and the server holding the connection for up to 20 s, only
        // the destructor can end this transfer within the bound.
        c.transfer.stall_timeout_ms = 0;
        CurlPackService svc(c);
        wait_first_bytes(svc, svc.start_download("hospital").request);
    }
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(2));
    EXPECT_FALSE(fs::exists(saved("hospital")));
}

}  // namespace
}  // namespace wy::packs
