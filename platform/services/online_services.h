#pragma once
// The real local services, made from the addresses of the command line: each empty address
// leaves its service offline. Each service that talks HTTP has a network of its own.
#include <memory>
#include <set>
#include <string>

#include "engine/services/services.h"
#include "platform/net/curl_network.h"
#include "platform/services/desktop_url_opener.h"
#include "platform/services/http_remote_config.h"
#include "platform/services/listed_apps.h"
#include "platform/services/local_ads.h"
#include "platform/services/logged_store_popup.h"
#include "platform/services/outbox_analytics.h"

namespace wy::services {

struct OnlineServicesOptions {
    std::string remote_config_url;
    std::string analytics_url;
    std::string ads_url;
    std::string promo_host;
    std::set<std::string> installed_apps;
    std::string save_dir;
};

class OnlineServices {
public:
    explicit OnlineServices(const OnlineServicesOptions& options);
    // Where every service writes its log lines from now on.
    void set_log(LogLine log) { *log_ = std::move(log); }
    // The services for the runtime's Platform; the analytics stays null (offline) without a
    // collector.
    ServiceSet set();
    UrlOpener& urls() { return urls_; }

private:
    std::shared_ptr<LogLine> log_ = std::make_shared<LogLine>();
    LogLine shared_log() const;

    OnlineServicesOptions options_;
    net::CurlNetwork config_net_, analytics_net_, ads_net_;
    DesktopUrlOpener urls_;
    HttpRemoteConfig remote_config_;
    std::unique_ptr<OutboxAnalytics> analytics_;
    LocalAds ads_;
    ListedApps apps_;
    LoggedStorePopup store_popup_;
};

}  // namespace wy::services
