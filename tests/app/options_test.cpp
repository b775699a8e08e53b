/*
 * Calls parse_options directly with lists of argument strings and checks the result it hands back.
 * That result carries an optional set of options and an error text: good input fills the options,
 * bad input leaves them empty and sets the error. The success tests therefore assert r.options
 * first, printing the error or the input on failure, before they read fields through it. Calls
 * with an empty list pin down the defaults. The tests share no state, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace wy::app {
namespace {

TEST(Options, ParsesEveryOption) {
    auto r = parse_options({"--headless", "--frames", "90", "--save-dir", "/tmp/s", "--assets",
                            "/tmp/a", "--seed", "7", "--dev"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 90);
    EXPECT_EQ(r.options->save_dir, "/tmp/s");
    EXPECT_EQ(r.options->asset_dir, "/tmp/a");
    EXPECT_EQ(r.options->seed, 7u);
    EXPECT_TRUE(r.options->dev);
}

TEST(Options, ScreenshotsAndDisplaySize) {
    // The display size is one argument split at the "x": "800x1280" gives width 800 and height
    // 1280. The two screenshot options are given together because either one alone is refused.
    auto r = parse_options(
        {"--screenshot-dir", "/tmp/shots", "--screenshot-every", "60", "--display", "800x1280"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->screenshot_dir, "/tmp/shots");
    EXPECT_EQ(r.options->screenshot_every, 60);
    EXPECT_EQ(r.options->display_w, 800);
    EXPECT_EQ(r.options->display_h, 1280);
    auto defaults = parse_options({});
    EXPECT_EQ(defaults.options->display_w, 1024);
    EXPECT_EQ(defaults.options->display_h, 576);
    EXPECT_TRUE(defaults.options->screenshot_dir.empty());
}

TEST(Options, RejectsUnknownAndMalformed) {
    // Each row is one complete argument list that must fail by itself. The display rows cover a
    // missing separator, a missing number on either side, a zero width and a width above the
    // accepted range. A seed of 0 is refused, and so is "1x", since the number must take up the
    // whole text.
    const std::vector<std::vector<std::string>> bad = {
        {"--fly"},
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-3"},
        {"--seed", "0"},
        {"--seed", "1x"},
        {"--save-dir"},
        {"--assets", ""},
        {"--display"},
        {"--display", "1024"},
        {"--display", "0x576"},
        {"--display", "1024x"},
        {"--display", "x576"},
        {"--display", "99999x576"},
        {"--screenshot-dir"},
        {"--screenshot-dir", "d"},     // without --screenshot-every
        {"--screenshot-every", "30"},  // without --screenshot-dir
        {"--screenshot-every", "0", "--screenshot-dir", "d"},
        {"--screenshot-every", "five", "--screenshot-dir", "d"},
        {"--device-language"},
        {"--device-language", "DE"},
        {"--device-language", "d"},
        {"--device-language", "deut"},
        {"--device-language", "../x"},
    };
    for (const auto& args : bad) {
        auto r = parse_options(args);
        // args[0] names the failing row, so a row added to the table must hold at least one
        // string.
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty());
    }
}

}  // namespace
}  // namespace wy::app

namespace wy::app {
namespace {

TEST(Options, ServicesAreOfflineUnlessPointedAt) {
    auto none = parse_options({});
    ASSERT_TRUE(none.options);
    EXPECT_TRUE(none.options->remote_config_url.empty());
    EXPECT_TRUE(none.options->analytics_url.empty());
    EXPECT_TRUE(none.options->ads_url.empty());
    EXPECT_TRUE(none.options->promo_host.empty());
    EXPECT_TRUE(none.options->ip_location_url.empty());
    EXPECT_TRUE(none.options->installed_apps.empty());

    // The app list is split at commas and empty pieces are dropped, so "com.a,,com.b" gives two
    // names, not three.
    auto r = parse_options({"--remote-config", "http://127.0.0.1:9/remote_config.json",
                            "--analytics-url", "http://127.0.0.1:9/analytics", "--ads-url",
                            "http://127.0.0.1:9/ads", "--promo-host", "http://127.0.0.1:9",
                            "--ip-location-url", "http://127.0.0.1:9/ip_location",
                            "--installed-apps", "com.a,,com.b"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->remote_config_url, "http://127.0.0.1:9/remote_config.json");
    EXPECT_EQ(r.options->analytics_url, "http://127.0.0.1:9/analytics");
    EXPECT_EQ(r.options->ads_url, "http://127.0.0.1:9/ads");
    EXPECT_EQ(r.options->promo_host, "http://127.0.0.1:9");
    EXPECT_EQ(r.options->ip_location_url, "http://127.0.0.1:9/ip_location");
    EXPECT_EQ(r.options->installed_apps, (std::vector<std::string>{"com.a", "com.b"}));
    // Each of these options must refuse both a missing value, where it is the last argument, and
    // an empty one. An empty URL in the options thus means that the option was not given.
    for (const char* o :
         {"--remote-config", "--analytics-url", "--ads-url", "--promo-host", "--ip-location-url"}) {
        EXPECT_FALSE(parse_options({o}).options) << o;
        EXPECT_FALSE(parse_options({o, ""}).options) << o;
    }
}

TEST(Options, DeviceLanguageAndOffline) {
    auto defaults = parse_options({});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->device_language, "");
    EXPECT_FALSE(defaults.options->offline);
    // Both two-letter and three-letter lower-case codes pass; the table of bad input holds the
    // lengths just outside, one and four letters, and an upper-case code.
    for (const char* code : {"de", "fil"}) {
        auto r = parse_options({"--device-language", code, "--offline"});
        ASSERT_TRUE(r.options) << code;
        EXPECT_EQ(r.options->device_language, code);
        EXPECT_TRUE(r.options->offline);
    }
}

}  // namespace
}  // namespace wy::app
