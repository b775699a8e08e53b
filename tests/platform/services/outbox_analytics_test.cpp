/*
 * Checks that analytics reports wait in a file in the save folder until a collector takes them, in
 * order and across restarts. send adds a report, poll moves the posting along, and a failed post
 * leaves the report in place. The tests poll until the outbox is empty, then compare what the
 * local collector wrote.
 */
#include "platform/services/outbox_analytics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/files/fs.h"
#include "platform/net/curl_network.h"
#include "tests/engine/files/temp_dir.h"
#include "tests/platform/net/loopback_server.h"
#include "tests/support/service_processes.h"

namespace wy::services {
namespace {

using Clock = std::chrono::steady_clock;

// Polls until the condition holds; false after 5 seconds.
template <class Fn>
bool poll_until(OutboxAnalytics& a, Fn done) {
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
        // Polling comes before the check, so done sees the state after at least one step.
        a.poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

class OutboxAnalyticsTest : public wy::testing::TempDirTest {
protected:
    OutboxAnalyticsTest() { std::filesystem::create_directories(path("root")); }
    // A missing file and an empty one both read as an empty string, so either counts as delivered.
    std::string outbox() { return files::read_file(path(analytics_outbox_file)).value_or(""); }
    std::string received() {
        return files::read_file(path("root/analytics_received.jsonl")).value_or("");
    }
};

TEST_F(OutboxAnalyticsTest, NothingIsLostWhileTheCollectorIsDown) {
    std::string down =
        "http://127.0.0.1:" + std::to_string(wy::testing::LoopbackServer::closed_port()) +
        "/analytics";
    {
        // This run ends with the block, so only the saved file passes to the next one.
        net::CurlNetwork net;
        OutboxAnalytics a(net, {.url = down, .save_dir = dir(), .retry_polls = 1});
        a.send("first_step_1session", R"({"main_menu":"enter"})");
        a.send("10_sec_cutoff", "");
        // It tries and fails; the reports stay.
        ASSERT_TRUE(poll_until(a, [&] { return a.posting(); }));
        // The wait for posting to start has to come first: before an attempt begins, this
        // condition would hold at once.
        ASSERT_TRUE(poll_until(a, [&] { return !a.posting(); }));
        EXPECT_NE(outbox().find("first_step_1session"), std::string::npos);
        EXPECT_NE(outbox().find("10_sec_cutoff"), std::string::npos);
    }
    // The next run, with a collector up, delivers them in order, and what is sent meanwhile.
    wy::testing::ServicesToolProcess tool(path("root"));
    ASSERT_GT(tool.port(), 0);
    net::CurlNetwork net;
    OutboxAnalytics a(net, {.url = tool.url("/analytics"), .save_dir = dir()});
    a.send("collection", R"({"enter":"self"})");
    ASSERT_TRUE(poll_until(a, [&] { return outbox().empty() && !a.posting(); }));
    std::string got = received();
    auto first = got.find("first_step_1session");
    auto second = got.find("10_sec_cutoff");
    auto third = got.find("collection");
    // find gives npos, the largest value, for a missing report, so without these checks a missing
    // third would pass the order test.
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    ASSERT_NE(third, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    // The parameters must arrive as a JSON object, not as quoted text.
    EXPECT_NE(got.find(R"({"event":"first_step_1session","params":{"main_menu":"enter"}})"),
              std::string::npos);
}

TEST_F(OutboxAnalyticsTest, ADamagedOutboxLineIsDroppedAndTheRestDelivered) {
    // The second line is cut inside a string and has no newline, so adding the new report straight
    // after it would join the two and spoil both.
    ASSERT_TRUE(files::write_file_atomic(path(analytics_outbox_file),
                                         "{\"event\":\"kept\",\"params\":null}\n{\"event\":\"cut"));
    wy::testing::ServicesToolProcess tool(path("root"));
    ASSERT_GT(tool.port(), 0);
    net::CurlNetwork net;
    OutboxAnalytics a(net, {.url = tool.url("/analytics"), .save_dir = dir()});
    a.send("after", "");
    ASSERT_TRUE(poll_until(a, [&] { return outbox().empty() && !a.posting(); }));
    // Empty parameter text arrives as null. Comparing the whole file also shows that no piece of
    // the cut line was sent.
    EXPECT_EQ(received(),
              "{\"event\":\"kept\",\"params\":null}\n{\"event\":\"after\",\"params\":null}\n");
}

}  // namespace
}  // namespace wy::services
