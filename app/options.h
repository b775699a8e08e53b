#pragma once
// The executable's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wy::app {

struct Options {
    bool headless = false;
    long long frames = -1;   // -1: run until the game ends (or the window closes)
    std::string save_dir;    // empty: the user's data folder
    std::string asset_dir;   // empty: the assets installed beside the executable
    std::uint64_t seed = 0;  // 0: seeded from the time
    bool dev = false;
    std::string project_dir;  // the source tree the layout editor copies into (with --dev)
    bool help = false;
    std::string screenshot_dir;             // empty: no screenshots
    long long screenshot_every = 0;         // frames between screenshots of the application surface
    int display_w = 1024, display_h = 576;  // headless display; the window's first size
    // Online services; each empty one is offline.
    std::string remote_config_url;            // http(s) or file:// JSON
    std::string analytics_url;                // the collector reports are posted to
    std::string ads_url;                      // where the ad creatives come from (or a folder)
    std::string promo_host;                   // where the cross-promotion list is asked for
    std::string ip_location_url;              // where the start room asks for the region
    std::vector<std::string> installed_apps;  // store package ids that count as installed
    // Headless runs: the device's language (two or three lower-case letters; empty: "en"),
    // and a device with no network (no packs can be fetched, every request fails).
    std::string device_language;
    bool offline = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult parse_options(const std::vector<std::string>& args);
std::string usage();

}  // namespace wy::app
