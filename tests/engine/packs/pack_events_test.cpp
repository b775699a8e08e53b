/*
 * Checks the event data built for pack downloads: progress with its sizes and percentage, and the
 * final complete, cancel and error events.
 */
#include "engine/packs/pack_events.h"

#include <gtest/gtest.h>

namespace wy {
namespace {

TEST(PackEvents, ProgressPercentStaysWithinRangeAndNeverDividesByZero) {
    struct Case {
        std::int64_t downloaded, total;
        int percent;
    } cases[] = {{0, 0, 0},       {500, 0, 0},       {0, 1000, 0},
                 {250, 1000, 25}, {1000, 1000, 100}, {1500, 1000, 100}};
    // A total of 0 gives 0 percent whatever was downloaded, 250 of 1000 gives 25, and 1500 of 1000
    // stops at 100.
    for (const Case& c : cases) {
        AsyncEvent e = pack_progress_event(7, "house,hospital", c.downloaded, c.total);
        EXPECT_EQ(e.kind, AsyncKind::pack);
        EXPECT_EQ(e.data["id"], "remote_assets");
        EXPECT_EQ(e.data["status"], "download");
        EXPECT_EQ(e.data["request"], 7);
        EXPECT_EQ(e.data["pack"], "house,hospital");
        EXPECT_EQ(e.data["total_size"], c.total);
        // The size is passed on unclamped, so 1500 of 1000 still reports 1500 here.
        EXPECT_EQ(e.data["downloaded_size"], c.downloaded);
        EXPECT_EQ(e.data["percent"], c.percent) << c.downloaded << "/" << c.total;
    }
}

// The three builders differ in their status, and an error also carries its reason in "error".
TEST(PackEvents, FinalEventsNameTheirStatus) {
    EXPECT_EQ(pack_complete_event(1, "hospital").data["status"], "complete");
    EXPECT_EQ(pack_cancel_event(1, "hospital").data["status"], "cancel");
    AsyncEvent error = pack_error_event(1, "hospital", "http 404");
    EXPECT_EQ(error.data["status"], "error");
    EXPECT_EQ(error.data["error"], "http 404");
}

}  // namespace
}  // namespace wy
