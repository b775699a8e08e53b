/*
 * Tests the local services tool over HTTP and through its parts. The fixture lays out a folder of
 * small files, a ServicesToolProcess serves it, and the replies to CurlNetwork requests are
 * awaited and compared with what the folder holds. The cases cover the routes, the request log,
 * paths that lead out of the folder, the addresses that may be bound and the time limit.
 * resolve_under and LoopbackHttp::bind are also called directly, without a process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/files/fs.h"
#include "platform/net/curl_network.h"
#include "tests/engine/files/temp_dir.h"
#include "tests/support/service_processes.h"
#include "tests/tools/services/await_reply.h"
#include "tools/services/loopback_http.h"
#include "tools/services/service_routes.h"

namespace wy::services_tool {
namespace {

namespace fs = std::filesystem;
using testing::await_reply;
using testing::ServicesToolProcess;

class ServicesToolTest : public wy::testing::TempDirTest {
protected:
    // The contents are short and differ from file to file, so a reply shows which file it came
    // from.
    ServicesToolTest() {
        root = path("root");
        for (const char* d : {"promo", "icons", "ads", "packs/house"})
            fs::create_directories(root + "/" + d);
        put("remote_config.json", R"({"collection_on":1})");
        put("promo/com.maker.trucks.json", R"({"sec":5,"pause":10,"ads":[]})");
        put("icons/0.png", "icon-bytes");
        put("ads/banner.png", "banner-bytes");
        put("packs/house/pack_forge.zip", "zip-bytes");
        // Lies beside root, not in it: the word "outside" in a reply would prove that the folder
        // was left.
        std::ofstream(path("secret.txt")) << "outside";
    }
    void put(const std::string& rel, const std::string& content) {
        std::ofstream(root + "/" + rel, std::ios::binary) << content;
    }
    std::string root;
};

TEST_F(ServicesToolTest, AnswersEveryRouteOnAFreeLoopbackPort) {
    ServicesToolProcess tool(root);
    ASSERT_GT(tool.port(), 0);
    net::CurlNetwork net;
    struct Case {
        std::string path;
        long status;
        std::string body;
    } cases[] = {
        {"/remote_config.json", 200, R"({"collection_on":1})"},
        {"/get_promo.php?name=com.maker.trucks", 200, R"({"sec":5,"pause":10,"ads":[]})"},
        {"/icons/0.png", 200, "icon-bytes"},
        {"/ads/banner.png", 200, "banner-bytes"},
        {"/packs/house/pack_forge.zip", 200, "zip-bytes"},
        {"/nothing", 404, ""},
        // Failures on demand, for the clients' error paths; only codes of failure.
        {"/status/500", 500, ""},
        {"/status/503", 503, ""},
        {"/status/200", 404, ""},
        {"/status/5000", 404, ""},
        {"/status/50x", 404, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto reply = await_reply(net, net.http_get(tool.url(c.path)));
        EXPECT_EQ(reply["http_status"], c.status);
        // Bodies are compared for successes only; the empty ones in the table are not
        // expectations.
        if (c.status == 200) {
            EXPECT_EQ(reply["result"], c.body);
        }
    }
    // An unknown package gets an answer the game reads as an error.
    auto unknown = await_reply(net, net.http_get(tool.url("/get_promo.php?name=other.app")));
    EXPECT_TRUE(nlohmann::json::parse(unknown["result"].get<std::string>()).contains("err"));

    auto posted = await_reply(
        net, net.http_post(tool.url("/analytics"), "{\"event\":\"a\"}\n", "application/x-ndjson"));
    EXPECT_EQ(posted["http_status"], 200);
    // The received file must hold the posted bytes unchanged, final newline included.
    EXPECT_EQ(files::read_file(root + "/analytics_received.jsonl"), "{\"event\":\"a\"}\n");
}

TEST_F(ServicesToolTest, LogsEveryRequestAnsweredOnALineOfItsOwn) {
    const std::string log = path("requests.log");
    ServicesToolProcess tool(root, {"--request-log", log});
    ASSERT_GT(tool.port(), 0);
    net::CurlNetwork net;
    // Each reply is awaited before the next request goes out, which fixes the order of the lines
    // in the log.
    await_reply(net, net.http_get(tool.url("/icons/0.png")));
    await_reply(net, net.http_get(tool.url("/get_promo.php?name=com.maker.trucks")));
    await_reply(net, net.http_get(tool.url("/status/500")));
    await_reply(net, net.http_post(tool.url("/analytics"), "{}\n", "application/x-ndjson"));
    // The query string is logged as sent, and a failing status gets its line like a good one.
    EXPECT_EQ(files::read_file(log),
              "GET /icons/0.png 200\n"
              "GET /get_promo.php?name=com.maker.trucks 200\n"
              "GET /status/500 500\n"
              "POST /analytics 200\n");
}

TEST_F(ServicesToolTest, ServesNothingOutsideItsFolder) {
    // The link's name lies in the folder but its target does not, so a check of the path's text
    // alone would let it through.
    fs::create_symlink(path("secret.txt"), root + "/icons/link.png");
    // Besides plain and percent-encoded dots, the list has the tool's own port file, a folder, an
    // empty segment, backslashes, a broken escape and an empty path.
    for (const char* rel : {"../secret.txt", "icons/../../secret.txt", "%2e%2e/secret.txt",
                            "icons/%2E%2E/%2e%2e/secret.txt", "icons/link.png", ".port", "icons/",
                            "icons//0.png", "icons\\..\\x", "icons/%zz", ""}) {
        EXPECT_EQ(resolve_under(root, rel), std::nullopt) << rel;
    }
    // Without this line a resolve_under that refused everything would pass.
    EXPECT_NE(resolve_under(root, "icons/0.png"), std::nullopt);

    // Over the wire too, where the client sends the dots as they are.
    ServicesToolProcess tool(root);
    ASSERT_GT(tool.port(), 0);
    net::CurlNetwork net;
    for (const char* p : {"/icons/%2e%2e/%2e%2e/secret.txt", "/get_promo.php?name=../../secret"}) {
        auto reply = await_reply(net, net.http_get(tool.url(p)));
        // value() supplies an empty string when the reply has no result, so a refused request
        // passes as well.
        EXPECT_EQ(reply.value("result", std::string()).find("outside"), std::string::npos) << p;
    }
}

TEST_F(ServicesToolTest, RefusesToBindAnythingButLoopback) {
    // The name localhost and the empty address are refused like the wider ones, and the command
    // line reports it with exit status 2.
    for (const char* address : {"0.0.0.0", "::", "192.168.1.10", "localhost", ""}) {
        std::string error;
        EXPECT_EQ(LoopbackHttp::bind(address, 0, error), nullptr) << address;
        EXPECT_NE(error, "") << address;
        EXPECT_EQ(ServicesToolProcess::run_to_end({"--root", root, "--bind", address}), 2)
            << address;
    }
    std::string error;
    // Port 0 asks the system for a free port, so port() must return the one really given.
    auto server = LoopbackHttp::bind("127.0.0.1", 0, error);
    ASSERT_NE(server, nullptr) << error;
    EXPECT_GT(server->port(), 0);
}

TEST_F(ServicesToolTest, StopsByItselfWhenItsTimeIsUp) {
    auto start = std::chrono::steady_clock::now();
    // run_to_end() would kill the tool only after 10 seconds and return -1, so the 5-second limit
    // below is the stricter check.
    EXPECT_EQ(ServicesToolProcess::run_to_end({"--root", root, "--seconds", "1"}), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace wy::services_tool
