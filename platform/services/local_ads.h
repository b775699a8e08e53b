#pragma once
// A local placeholder ads service. Its creatives are two pictures, "interstitial.png" (the
// full-screen card) and "banner.png" (the strip), fetched from a source: the local services
// tool's "/ads" address, a file:// address or a folder. A load fetches the picture into the
// cache folder and reports "load"; the game draws the card and the strip (marked as an ad) and
// hands the close and the taps back, which are reported as a mediation service reports them.
// Without a source, or while it is down, every load fails ("no fill"). With
// `close_reports` off the card still goes away but no "close" is reported, as a mediation
// service sometimes does; the game must cope.
#include <string>

#include "engine/net/network.h"
#include "engine/services/ads_service.h"
#include "platform/services/log_line.h"

namespace wy::services {

struct LocalAdsOptions {
    std::string source;     // an http(s) or file:// address or a folder; empty: no ads
    std::string cache_dir;  // where the fetched pictures are kept
    LogLine log;
    bool close_reports = true;
};

class LocalAds : public AdsService {
public:
    // The network is this service's own: every reply it gives is taken here.
    LocalAds(Network& network, LocalAdsOptions options);

    void init(const std::string& app_key, const std::string& extra) override;
    void load_interstitial() override;
    void show_interstitial() override;
    bool banner_exists() const override { return banner_.ready; }
    void add_banner() override;
    void set_banner_position(int x, int y) override;
    void set_banner_visible(bool visible) override;
    void remove_banner() override;

    bool interstitial_showing() const override { return showing_; }
    bool banner_visible() const override { return banner_.ready && banner_visible_; }
    std::string interstitial_picture() const override;
    std::string banner_picture() const override;
    void close_interstitial() override;
    void click(const std::string& type) override;
    std::vector<AsyncEvent> take_events() override;

private:
    struct Creative {
        const char* type;
        const char* file;
        int request = -1;
        bool ready = false;
    };
    void load(Creative& c);
    std::string picture_path(const Creative& c) const;

    Network& network_;
    LocalAdsOptions options_;
    std::string base_;  // the source as an address, without a trailing '/'
    Creative inter_{ads_inter, "interstitial.png"};
    Creative banner_{ads_banner, "banner.png"};
    bool showing_ = false;
    bool banner_visible_ = false;
    std::vector<AsyncEvent> events_;
};

}  // namespace wy::services
