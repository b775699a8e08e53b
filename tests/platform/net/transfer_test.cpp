// The rate rule of a transfer: a body that arrives too slowly over a window ends with "too
// slow", although every byte resets the stall timer; a fast enough body, or any body with the
// rule off, arrives whole.
#include "platform/net/transfer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "tests/engine/files/temp_dir.h"
#include "tests/platform/net/loopback_server.h"

namespace wy::net {
namespace {

using testing::LoopbackServer;
using testing::Route;
using Clock = std::chrono::steady_clock;

class TransferTest : public wy::testing::TempDirTest {
protected:
    LoopbackServer server;
};

TEST_F(TransferTest, ABodyBelowTheMinimumRateFailsWithinAWindow) {
    // 1 byte every 50 ms: the stall timer never runs out.
    const std::string trickle(1'000, 't');
    const std::string steady(40'000, 's');
    server.route("/trickle", {.body = trickle, .piece = 1, .pause_ms = 50});
    server.route("/steady", {.body = steady, .piece = 4'000, .pause_ms = 10});
    server.route("/short", {.body = "abcdef", .piece = 1, .pause_ms = 50});
    const TransferLimits rated{
        .stall_timeout_ms = 2'000, .min_rate_bytes_per_s = 10'000, .rate_window_ms = 200};
    struct Case {
        const char* path;
        TransferLimits limits;
        std::string error;  // empty: the whole body arrives
        std::size_t size;
    } cases[] = {
        {"/trickle", rated, transfer_too_slow, 0},
        {"/steady", rated, "", steady.size()},
        {"/short", {.stall_timeout_ms = 2'000}, "", 6},  // no rule: slow but whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string dest = path("body.bin");
        auto started = Clock::now();
        TransferResult r =
            run_transfer({.url = server.url(c.path), .dest_path = dest, .limits = c.limits});
        EXPECT_EQ(r.error, c.error);
        if (c.error.empty()) {
            EXPECT_EQ(std::filesystem::file_size(dest), c.size);
        } else {
            EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(1'500));
            EXPECT_GT(r.downloaded, 0);  // bytes did come, just too few
            EXPECT_FALSE(std::filesystem::exists(dest));
            EXPECT_FALSE(std::filesystem::exists(dest + ".part"));
        }
        std::filesystem::remove(dest);
    }
}

}  // namespace
}  // namespace wy::net
