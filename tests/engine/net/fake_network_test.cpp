/*
 * Exercises a network double in which a test plays the server. A request returns an id at once,
 * reply, progress or cancel queue events for that id, and take_events hands over what is queued.
 * Each request ends with one final event, done or failed, and later replies to it are ignored.
 * Going offline makes new requests fail without a reply.
 */
#include "engine/net/fake_network.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/net/http_reply.h"
#include "tests/engine/files/temp_dir.h"

namespace wy {
namespace {

class FakeNetworkTest : public testing::TempDirTest {};

TEST_F(FakeNetworkTest, RepliesComeOnlyWhenScriptedAndOncePerRequest) {
    FakeNetwork net;
    int ip = net.http_get("http://ip.test/where");
    int promo = net.http_get("http://promo.test/get_promo.php?name=x");
    EXPECT_NE(ip, promo);
    // Starting requests queues nothing while the network is online, so a test decides when and in
    // which order answers arrive.
    EXPECT_TRUE(net.take_events().empty());
    // find looks a request up by a part of its address.
    ASSERT_NE(net.find("get_promo"), nullptr);
    EXPECT_EQ(net.find("get_promo")->id, promo);

    net.reply(ip, "DE");
    net.reply(ip, "FR");  // already answered: ignored
    // A status of 404 makes the request fail even though a body came with it, and the code is
    // passed on in "http_status".
    net.reply(promo, "gone", 404);
    auto events = net.take_events();
    // Stops the test here on a wrong count, because the lines below index the events.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].data["id"], ip);
    EXPECT_EQ(events[0].data["status"], http_done);
    EXPECT_EQ(events[0].data["result"], "DE");
    EXPECT_EQ(events[1].data["id"], promo);
    EXPECT_EQ(events[1].data["status"], http_failed);
    EXPECT_EQ(events[1].data["http_status"], 404);
}

// The progress call only reports numbers; the file's content comes from the reply.
TEST_F(FakeNetworkTest, ADownloadWritesItsFileAndReportsProgress) {
    FakeNetwork net;
    int id = net.http_get_file("http://packs.test/a.zip", path("a.zip"));
    net.progress(id, 2, 4);
    net.reply(id, "abcd");
    auto events = net.take_events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].data["status"], http_in_progress);
    EXPECT_EQ(events[0].data["downloaded"], 2);
    EXPECT_EQ(events[0].data["total"], 4);
    // For a download the result is the path of the written file, not the body.
    EXPECT_EQ(events[1].data["result"], path("a.zip"));
    std::ifstream in(path("a.zip"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "abcd");
}

TEST_F(FakeNetworkTest, OfflineAndCancelledRequestsFail) {
    FakeNetwork net;
    int running = net.http_get("http://a.test/");
    net.cancel(running);
    // Switched off after the first request, so that one ends through cancel and the next one
    // through being offline.
    net.online = false;
    EXPECT_FALSE(net.reachable());
    int offline = net.http_get("http://b.test/");
    // The cancelled request has already had its final event, so this late reply must not add a
    // third.
    net.reply(running, "late");
    auto events = net.take_events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].data["id"], running);
    EXPECT_EQ(events[0].data["error"], "cancelled");
    EXPECT_EQ(events[1].data["id"], offline);
    EXPECT_EQ(events[1].data["status"], http_failed);
}

TEST(FakeNetworkPost, PostsAreRecordedAndRepliesOverTheCapFail) {
    FakeNetwork net;
    int post =
        net.http_post("http://collector.test/analytics", "{\"e\":1}\n", "application/x-ndjson");
    // The second argument caps the reply at 4 bytes. The five bytes of "12345" exceed it and fail,
    // while the post's reply passes.
    int capped = net.http_get("http://promo.test/list", 4);
    const auto* r = net.find("collector");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->http.method, HttpMethod::post);
    EXPECT_EQ(r->http.body, "{\"e\":1}\n");
    EXPECT_EQ(r->http.content_type, "application/x-ndjson");
    net.reply(post, "ok");
    net.reply(capped, "12345");
    auto events = net.take_events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].data["status"], http_done);
    EXPECT_EQ(events[0].data["result"], "ok");
    EXPECT_EQ(events[1].data["status"], http_failed);
    EXPECT_EQ(events[1].data["error"], http_too_large);
}

}  // namespace
}  // namespace wy
