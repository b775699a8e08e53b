/*
 * Runs HttpRemoteConfig against real sources of JSON: the services tool, a file URL, a refused
 * port and a server that answers garbage. Each test hands the defaults to fetch, reads values
 * before and after await_fetch, and so pins which layer answers: the fetched answer, the one kept
 * in the save folder, or the defaults. The report comes through take_events, so values are
 * compared after the fetch only once that report has arrived.
 */
#include "platform/services/http_remote_config.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/net/curl_network.h"
#include "platform/net/url.h"
#include "tests/engine/files/temp_dir.h"
#include "tests/platform/net/loopback_server.h"
#include "tests/support/service_processes.h"

namespace wy::services {
namespace {

// Names and values alternate, split by semicolons, so collection_on is 0 and banner_for_new_users
// is 1.
constexpr const char* defaults = "collection_on;0;banner_enable;0;banner_for_new_users;1";

// The fetch report; fails the test after 5 seconds.
int await_fetch(RemoteConfig& config) {
    // The steady clock keeps the limit right even if the system time is changed during the test.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        // The first event ends the wait, whatever it is; the two checks in the loop fail the test
        // if it is not the fetch report.
        for (const AsyncEvent& e : config.take_events()) {
            EXPECT_EQ(e.kind, AsyncKind::system);
            EXPECT_EQ(e.data["id"], remote_config_event_id);
            return e.data["fetch"];
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "no fetch report";
    return -1;
}

class RemoteConfigTest : public wy::testing::TempDirTest {
protected:
    // An ofstream does not create folders, so root must exist before answer() writes into it.
    RemoteConfigTest() { std::filesystem::create_directories(path("root")); }
    // The temporary stream closes at the end of the statement, so the JSON is complete on disk
    // before a server or a file URL reads it.
    void answer(const std::string& json) { std::ofstream(path("root/remote_config.json")) << json; }
};

TEST_F(RemoteConfigTest, FetchedValuesOverrideDefaultsAndBadOnesAreSkipped) {
    // One key for each kind of value: a number, text that is no number, a number as text, a
    // boolean and an array.
    answer(R"({"collection_on": 1, "banner_enable": "yes", "banner_for_new_users": "0",
              "static_promo_enable": true, "comics_on": [1]})");
    wy::testing::ServicesToolProcess tool(path("root"));
    ASSERT_GT(tool.port(), 0);
    net::CurlNetwork net;
    // Declared after net, so it is destroyed first and the network it was given outlives it.
    HttpRemoteConfig config(net, {.url = tool.url("/remote_config.json"), .save_dir = dir()});
    config.fetch(defaults, 0);
    EXPECT_EQ(config.value("banner_for_new_users"), 1);  // the defaults answer until the fetch
    EXPECT_EQ(await_fetch(config), 1);
    EXPECT_EQ(config.value("collection_on"), 1);
    EXPECT_EQ(config.value("banner_enable"), 0);  // "yes" is no number: the default stands
    EXPECT_EQ(config.value("banner_for_new_users"), 0);
    EXPECT_EQ(config.value("static_promo_enable"), 1);
    // An array is skipped like "yes", and with no default for this name the result is 0.
    EXPECT_EQ(config.value("comics_on"), 0);
    EXPECT_EQ(config.value("never_heard_of"), 0);
}

TEST_F(RemoteConfigTest, TheLastGoodAnswerAnswersWhileTheServiceIsDown) {
    answer(R"({"collection_on": 1})");
    {
        // The block ends this config and its network before the next run starts, so only the save
        // folder carries the answer over.
        net::CurlNetwork net;
        HttpRemoteConfig config(
            net, {.url = net::file_url(path("root/remote_config.json")), .save_dir = dir()});
        config.fetch(defaults, 0);
        ASSERT_EQ(await_fetch(config), 1);
    }
    // Next run: the address is refused, then answers garbage; the kept answer stays.
    std::string down =
        "http://127.0.0.1:" + std::to_string(wy::testing::LoopbackServer::closed_port());
    wy::testing::LoopbackServer garbage;
    garbage.route("/rc", {.body = "not json"});
    for (const std::string& url : {down, garbage.url("/rc")}) {
        SCOPED_TRACE(url);
        net::CurlNetwork net;
        HttpRemoteConfig config(net, {.url = url, .save_dir = dir()});
        config.fetch(defaults, 0);
        // Checked before the report arrives: this config has fetched nothing yet, so the 1 can
        // only come from the kept answer, as the default is 0.
        EXPECT_EQ(config.value("collection_on"), 1);
        EXPECT_EQ(await_fetch(config), 0);
        EXPECT_EQ(config.value("collection_on"), 1);
        // The kept answer has no such key, so the default 1 shows through: the layers are combined
        // name by name.
        EXPECT_EQ(config.value("banner_for_new_users"), 1);
    }
    // A damaged kept answer gives the defaults, not a crash.
    std::ofstream(path(remote_config_cache_file)) << "{\"collection_on\": ";
    net::CurlNetwork net;
    // With no url set, fetch still has to deliver a report, and it reports 0.
    HttpRemoteConfig offline(net, {.save_dir = dir()});
    offline.fetch(defaults, 0);
    EXPECT_EQ(offline.value("collection_on"), 0);
    EXPECT_EQ(await_fetch(offline), 0);
}

}  // namespace
}  // namespace wy::services
