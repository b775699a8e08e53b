/*
 * Runs CurlNetwork's GET, POST and download calls against a loopback HTTP server and checks the
 * events that come back. Starting a request yields an id, and replies_until_end polls take_events
 * for that id until a status other than http_in_progress turns up. The fixture builds a new server
 * for each test, so a route has to be registered before the request that needs it. Timing checks
 * use wide bounds: they tell a prompt end from a wait for the server, not exact durations.
 */
#include "platform/net/curl_network.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/net/http_reply.h"
#include "platform/net/url.h"
#include "tests/engine/files/temp_dir.h"
#include "tests/platform/net/loopback_server.h"

namespace wy::net {
namespace {

using testing::LoopbackServer;
using testing::Route;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Every reply of one request up to its final one; fails the test after 5 seconds.
std::vector<nlohmann::json> replies_until_end(CurlNetwork& net, int id) {
    std::vector<nlohmann::json> out;
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
        for (const AsyncEvent& e : net.take_events()) {
            EXPECT_EQ(e.kind, AsyncKind::http);
            // Events of other requests are dropped here, not kept for a later call, so this helper
            // suits one running request at a time.
            if (e.data["id"] != id) continue;
            out.push_back(e.data);
            // Done, failed and any other status count as final. Returning from inside the loop
            // also discards whatever follows in the same batch.
            if (e.data["status"] != http_in_progress) return out;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // ADD_FAILURE marks the test failed but lets it run on, so the caller still receives the
    // replies collected so far, possibly none.
    ADD_FAILURE() << "request " << id << " did not end";
    return out;
}

std::string body_of(std::size_t size) {
    std::string body(size, '\0');
    // The letters repeat every 26 bytes, which does not divide the piece sizes in use: a piece
    // starting at byte 20,000 begins with 'g' (20,000 % 26 = 6), so lost or swapped pieces change
    // the content.
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + i % 26);
    return body;
}

class CurlNetworkTest : public wy::testing::TempDirTest {
protected:
    LoopbackServer server;
};

TEST_F(CurlNetworkTest, TextGetAnswersWithTheBodyAndNoProgress) {
    server.route("/promo", {.body = R"({"err":0})"});
    CurlNetwork net;
    auto replies = replies_until_end(net, net.http_get(server.url("/promo")));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]["status"], http_done);
    EXPECT_EQ(replies[0]["http_status"], 200);
    EXPECT_EQ(replies[0]["result"], R"({"err":0})");
    EXPECT_EQ(replies[0]["error"], "");
}

TEST_F(CurlNetworkTest, FileAddressesAreFetchedToo) {
    std::ofstream(path("local.json")) << "[1,2]";
    CurlNetwork net;
    auto replies = replies_until_end(net, net.http_get(file_url(path("local.json"))));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]["status"], http_done);
    EXPECT_EQ(replies[0]["result"], "[1,2]");
}

TEST_F(CurlNetworkTest, FailuresEndWithOneFailedReply) {
    server.route("/big", {.body = body_of(1000)});
    // An empty error means that the wording is left open and only has to be non-empty, as for the
    // refused connection.
    struct Case {
        std::string name, url, error;
        long http_status;
        bool at_once;  // fails without touching the network
    } cases[] = {
        {"missing page", server.url("/nothing"), "http 404", 404, false},
        {"refused", "http://127.0.0.1:" + std::to_string(LoopbackServer::closed_port()) + "/", "",
         0, false},
        {"no address (offline)", "", transfer_bad_url, 0, true},
        {"other scheme", "ftp://127.0.0.1/file", transfer_bad_url, 0, true},
        {"too large", server.url("/big"), transfer_too_large, 200, false},
    };
    CurlNetworkConfig config;
    // The cap lies between the 8-byte body of the 404 answer and the 1,000 bytes of /big, so the
    // missing page fails by its status and only /big by its size.
    config.get_limits.max_bytes = 100;
    CurlNetwork net(config);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int id = net.http_get(c.url);
        if (c.at_once) {
            // No waiting here: the failed event must already be queued when http_get returns.
            auto now = net.take_events();
            ASSERT_EQ(now.size(), 1u);
            EXPECT_EQ(now[0].data["status"], http_failed);
            EXPECT_EQ(now[0].data["error"], c.error);
            continue;
        }
        auto replies = replies_until_end(net, id);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0]["status"], http_failed);
        EXPECT_EQ(replies[0]["result"], "");
        // The status stays 0 when no answer came, but is 200 for the body over the cap, because
        // the head arrived before the limit was hit.
        EXPECT_EQ(replies[0]["http_status"], c.http_status);
        if (c.error.empty()) {
            EXPECT_NE(replies[0]["error"], "");
        } else {
            EXPECT_EQ(replies[0]["error"], c.error);
        }
    }
}

TEST_F(CurlNetworkTest, ARequestsOwnCapReplacesTheConfiguredOne) {
    server.route("/list", {.body = body_of(1000)});
    CurlNetwork net;
    // The caps 999 and 1,000 around a 1,000-byte body pin down the boundary: a body of exactly the
    // cap is accepted.
    auto capped = replies_until_end(net, net.http_get(server.url("/list"), 999));
    ASSERT_EQ(capped.size(), 1u);
    EXPECT_EQ(capped[0]["status"], http_failed);
    EXPECT_EQ(capped[0]["error"], http_too_large);
    auto fits = replies_until_end(net, net.http_get(server.url("/list"), 1000));
    EXPECT_EQ(fits.back()["status"], http_done);
    // A POST goes to http(s) only, never to a file.
    auto to_file =
        replies_until_end(net, net.http_post(file_url(path("x.json")), "{}", "application/json"));
    EXPECT_EQ(to_file.back()["status"], http_failed);
    EXPECT_FALSE(fs::exists(path("x.json")));
}

TEST_F(CurlNetworkTest, DownloadReportsProgressAndLandsWhole) {
    const std::string body = body_of(120'000);
    // Six pieces with a 15 ms pause after each spread the body over about 90 ms, which leaves time
    // for several progress events.
    server.route("/pack.zip", {.body = body, .piece = 20'000, .pause_ms = 15});
    CurlNetwork net;
    const std::string dest = path("pack.zip");
    auto replies = replies_until_end(net, net.http_get_file(server.url("/pack.zip"), dest));

    ASSERT_GE(replies.size(), 3u);
    // Starting below zero lets a first progress event with 0 bytes pass.
    std::int64_t last = -1;
    for (std::size_t i = 0; i + 1 < replies.size(); ++i) {
        EXPECT_EQ(replies[i]["status"], http_in_progress);
        EXPECT_GE(replies[i]["downloaded"].get<std::int64_t>(), last);
        last = replies[i]["downloaded"];
    }
    // The reply before the final one is the last progress event; the size check above keeps this
    // index valid.
    EXPECT_EQ(replies[replies.size() - 2]["total"], 120'000);
    EXPECT_EQ(replies.back()["status"], http_done);
    EXPECT_EQ(replies.back()["result"], dest);
    EXPECT_EQ(replies.back()["downloaded"], 120'000);
    std::ifstream in(dest, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), body);
    EXPECT_FALSE(fs::exists(dest + ".part"));
}

TEST_F(CurlNetworkTest, CancelStopsADownloadMidwayAndLeavesNoFile) {
    // Would take about 4 s to arrive whole.
    server.route("/slow.zip", {.body = body_of(400'000), .piece = 4'000, .pause_ms = 40});
    CurlNetwork net;
    const std::string dest = path("slow.zip");
    int id = net.http_get_file(server.url("/slow.zip"), dest);
    auto started = Clock::now();
    bool cancelled = false;
    std::vector<nlohmann::json> replies;
    while (!cancelled && Clock::now() - started < std::chrono::seconds(3)) {
        for (const AsyncEvent& e : net.take_events()) {
            // The cancel waits for the first bytes, so that it hits a transfer that is under way
            // and not one still connecting.
            if (e.data["downloaded"].get<std::int64_t>() > 0) cancelled = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(cancelled) << "no bytes arrived";
    net.cancel(id);
    replies = replies_until_end(net, id);
    ASSERT_FALSE(replies.empty());
    EXPECT_EQ(replies.back()["status"], http_failed);
    EXPECT_EQ(replies.back()["error"], transfer_cancelled);
    // Measured from the start of the request, so it includes the wait for the first bytes and
    // still lies well below the 4 s of a full transfer.
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(2));
    EXPECT_FALSE(fs::exists(dest));
    EXPECT_FALSE(fs::exists(dest + ".part"));
}

TEST_F(CurlNetworkTest, ASilentServerEndsTheRequest) {
    // The head announces 10,000 bytes but only 1,000 follow, so the client has reason to go on
    // waiting.
    server.route("/stuck", {.body = body_of(10'000), .stall_after = 1'000});
    // The second case sets the stall timeout to 0, so that the 300 ms total limit is what ends the
    // request.
    struct Case {
        std::string name;
        TransferLimits limits;
        std::string error;
    } cases[] = {
        {"stall", {.stall_timeout_ms = 300}, transfer_stalled},
        {"time limit", {.total_timeout_ms = 300, .stall_timeout_ms = 0}, "timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurlNetworkConfig config;
        // Both sets of limits are filled because the test issues a plain GET and a file download
        // with the same network.
        config.get_limits = c.limits;
        config.download_limits = c.limits;
        CurlNetwork net(config);
        auto started = Clock::now();
        auto get = replies_until_end(net, net.http_get(server.url("/stuck")));
        auto download = replies_until_end(net, net.http_get_file(server.url("/stuck"), path("x")));
        for (const auto& replies : {get, download}) {
            ASSERT_FALSE(replies.empty());
            EXPECT_EQ(replies.back()["status"], http_failed);
            EXPECT_EQ(replies.back()["error"], c.error);
        }
        // The two requests run one after the other and need about 300 ms each.
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(3));
        EXPECT_FALSE(fs::exists(path("x")));
    }
}

TEST_F(CurlNetworkTest, ClosingWithARequestRunningDoesNotWait) {
    server.route("/stuck", {.body = body_of(10'000), .stall_after = 100});
    auto started = Clock::now();
    {
        CurlNetwork net;
        net.http_get(server.url("/stuck"));
        // Gives the request time to connect and get stuck. The server would then hold the
        // connection for up to its 20 s lifetime, so a destructor that waited for the end would
        // break the 1 s bound.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(1));
}

}  // namespace
}  // namespace wy::net
