/*
 * Drives LocalAds through loading, showing, clicking and closing, with pictures taken from a local
 * server or straight from a folder. Results come back as queued events, so the tests act, wait in
 * next_report, and compare the answer whole with what report builds. In a load report a sta of 1
 * is success and 0 is failure.
 */
#include "platform/services/local_ads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/net/curl_network.h"
#include "tests/engine/files/temp_dir.h"
#include "tests/support/service_processes.h"

namespace wy::services {
namespace {

// The next ads report; fails the test after 5 seconds.
nlohmann::json next_report(AdsService& ads) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        auto events = ads.take_events();
        if (!events.empty()) {
            // Two events in one batch fail the test, so a report has to be collected before the
            // next action that causes one.
            EXPECT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].kind, AsyncKind::ads);
            EXPECT_EQ(events[0].data["id"], ads_event_id);
            return events[0].data;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "no ads report";
    // A null value equals no expected report, so the caller's comparison fails as well.
    return {};
}

nlohmann::json report(const char* type, const char* action, int sta) {
    return {{"id", ads_event_id}, {"type", type}, {"action", action}, {"sta", sta}};
}

class LocalAdsTest : public wy::testing::TempDirTest {
protected:
    LocalAdsTest() {
        std::filesystem::create_directories(path("root/ads"));
        // Plain text will do, as loading does not need a real picture. The stream closes at the
        // end of the statement, so the file is complete before a test loads it.
        std::ofstream(path("root/ads/interstitial.png")) << "card";
    }
};

TEST_F(LocalAdsTest, InterstitialLoadsShowsAndClosesFromTheTool) {
    // The tool and net are declared before ads, so they outlive it.
    wy::testing::ServicesToolProcess tool(path("root"));
    ASSERT_GT(tool.port(), 0);
    net::CurlNetwork net;
    LocalAds ads(net, {.source = tool.url("/ads"), .cache_dir = path("cache")});
    ads.init("0123abcd", "");
    ads.show_interstitial();  // nothing loaded: nothing shows
    EXPECT_FALSE(ads.interstitial_showing());

    ads.load_interstitial();
    EXPECT_EQ(next_report(ads), report(ads_inter, "load", 1));
    ads.show_interstitial();
    // Showing adds no event of its own: the click report below must come alone.
    EXPECT_TRUE(ads.interstitial_showing());
    EXPECT_EQ(ads.interstitial_picture(), path("cache/interstitial.png"));
    // A click does not close the card, which is still there for close_interstitial.
    ads.click(ads_inter);
    EXPECT_EQ(next_report(ads), report(ads_inter, "click", 1));
    ads.close_interstitial();
    EXPECT_EQ(next_report(ads), report(ads_inter, "close", 1));
    EXPECT_FALSE(ads.interstitial_showing());
    ads.show_interstitial();  // used up by the first showing
    EXPECT_FALSE(ads.interstitial_showing());

    // The tool has no banner creative: the load fails, and no banner exists.
    ads.add_banner();
    EXPECT_EQ(next_report(ads), report(ads_banner, "load", 0));
    EXPECT_FALSE(ads.banner_exists());
}

TEST_F(LocalAdsTest, BannerFromAFolderAndNoSourceMeansNoAds) {
    std::ofstream(path("root/ads/banner.png")) << "strip";
    net::CurlNetwork net;
    LocalAds ads(net, {.source = path("root/ads"), .cache_dir = path("cache")});
    ads.add_banner();
    EXPECT_EQ(next_report(ads), report(ads_banner, "load", 1));
    EXPECT_TRUE(ads.banner_exists());
    // A banner loads hidden and appears only when asked for.
    EXPECT_FALSE(ads.banner_visible());
    ads.set_banner_visible(true);
    EXPECT_TRUE(ads.banner_visible());
    ads.remove_banner();
    EXPECT_FALSE(ads.banner_exists());
    EXPECT_FALSE(ads.banner_visible());

    LocalAds none(net, {.cache_dir = path("cache2")});
    // Without a source the load still answers, with sta 0, so a caller waiting for a report gets
    // one.
    none.load_interstitial();
    EXPECT_EQ(next_report(none), report(ads_inter, "load", 0));
}

// A source that went away answers "no fill"; with close reports off the card still goes away
// but nothing reports it.
TEST_F(LocalAdsTest, SourceDownIsNoFillAndACloseCanGoUnreported) {
    net::CurlNetwork net;
    LocalAds ads(net,
                 {.source = path("root/ads"), .cache_dir = path("cache"), .close_reports = false});
    ads.load_interstitial();
    EXPECT_EQ(next_report(ads), report(ads_inter, "load", 1));
    ads.show_interstitial();
    ASSERT_TRUE(ads.interstitial_showing());
    ads.close_interstitial();
    EXPECT_FALSE(ads.interstitial_showing());
    // Gives a late close report time to turn up before checking that there is none.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(ads.take_events().empty());

    // The first load succeeded, but nothing it left in the cache may count as a fill once the
    // source is gone.
    std::filesystem::remove_all(path("root/ads"));
    ads.load_interstitial();
    EXPECT_EQ(next_report(ads), report(ads_inter, "load", 0));
}

}  // namespace
}  // namespace wy::services
