#pragma once
// Ads mediation as the game uses it: one interstitial and one banner. Its reports are
// AsyncKind::ads events marked as the service's:
//   {"id": "mediation", "type": "inter" | "banner", "action": "load" | "close" | "click",
//    "sta": 1 on success, else 0}
// The showing itself is drawn by the game (a full-screen card, a banner strip), so the service
// also says what is showing and takes the close and the click from the game's drawing.
#include <string>

#include "engine/services/service_events.h"

namespace wy {

inline constexpr const char* ads_event_id = "mediation";
inline constexpr const char* ads_inter = "inter";
inline constexpr const char* ads_banner = "banner";

AsyncEvent ads_event(const std::string& type, const std::string& action, bool success);

class AdsService : public EventSource {
public:
    virtual void init(const std::string& app_key, const std::string& extra) = 0;
    // A "load" report follows.
    virtual void load_interstitial() = 0;
    // Shows the loaded interstitial; does nothing when none is loaded.
    virtual void show_interstitial() = 0;
    virtual bool banner_exists() const = 0;
    // Loads a banner; a "load" report follows.
    virtual void add_banner() = 0;
    virtual void set_banner_position(int x, int y) = 0;
    virtual void set_banner_visible(bool visible) = 0;
    virtual void remove_banner() = 0;

    // --- For the game's drawing of the ad ---
    virtual bool interstitial_showing() const = 0;
    virtual bool banner_visible() const = 0;
    // The picture files of the loaded creatives; empty when there is none.
    virtual std::string interstitial_picture() const = 0;
    virtual std::string banner_picture() const = 0;
    // The card's close: a "close" report follows.
    virtual void close_interstitial() = 0;
    // A tap on the card or the banner: a "click" report follows.
    virtual void click(const std::string& type) = 0;
};

// No ads: every load fails, nothing ever shows.
class NullAds : public AdsService {
public:
    void init(const std::string&, const std::string&) override {}
    void load_interstitial() override { events_.push_back(ads_event(ads_inter, "load", false)); }
    void show_interstitial() override {}
    bool banner_exists() const override { return false; }
    void add_banner() override { events_.push_back(ads_event(ads_banner, "load", false)); }
    void set_banner_position(int, int) override {}
    void set_banner_visible(bool) override {}
    void remove_banner() override {}
    bool interstitial_showing() const override { return false; }
    bool banner_visible() const override { return false; }
    std::string interstitial_picture() const override { return ""; }
    std::string banner_picture() const override { return ""; }
    void close_interstitial() override {}
    void click(const std::string&) override {}
    std::vector<AsyncEvent> take_events() override;

private:
    std::vector<AsyncEvent> events_;
};

}  // namespace wy
