#pragma once
// The services the game talks to besides HTTP and the packs, as the platform hands them in.
// Services fills every missing one with its null version and polls them between frames.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/ads_service.h"
#include "engine/services/analytics_service.h"
#include "engine/services/installed_apps.h"
#include "engine/services/remote_config.h"
#include "engine/services/store_popup.h"
#include "engine/services/url_opener.h"

namespace wy {

struct ServiceSet {
    RemoteConfig* remote_config = nullptr;
    AnalyticsService* analytics = nullptr;
    AdsService* ads = nullptr;
    InstalledApps* apps = nullptr;
    StorePopup* store_popup = nullptr;
    UrlOpener* urls = nullptr;
    // Where the cross-promotion list is asked for ("http://host:port"); empty: offline.
    std::string promo_host;
};

class Services {
public:
    using Poller = std::function<void(Runtime&)>;
    // Adds its poller to the list, which the runtime runs between frames.
    Services(const ServiceSet& given, std::vector<Poller>& pollers);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    RemoteConfig& remote_config() { return *set_.remote_config; }
    AnalyticsService& analytics() { return *set_.analytics; }
    AdsService& ads() { return *set_.ads; }
    InstalledApps& apps() { return *set_.apps; }
    StorePopup& store_popup() { return *set_.store_popup; }
    UrlOpener& urls() { return *set_.urls; }
    const std::string& promo_host() const { return set_.promo_host; }

    void poll(Runtime& rt);

private:
    ServiceSet set_;
    std::unique_ptr<NullRemoteConfig> null_remote_config_;
    std::unique_ptr<NullAnalytics> null_analytics_;
    std::unique_ptr<NullAds> null_ads_;
    std::unique_ptr<NullInstalledApps> null_apps_;
    std::unique_ptr<NullStorePopup> null_store_popup_;
    std::unique_ptr<RecordingUrlOpener> null_urls_;
};

}  // namespace wy
