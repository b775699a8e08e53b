/*
 * Builds the services, wires each to its network or to the shared link opener, and lends them out
 * as a set of pointers. They all log through one shared slot, so a log set after construction
 * reaches them too.
 */
#include "platform/services/online_services.h"

namespace wy::services {

// Captures the shared pointer, not the function in it, so set_log changes where existing services
// write. While the slot is empty, lines are dropped.
LogLine OnlineServices::shared_log() const {
    return [sink = log_](const std::string& line) { write_log(*sink, line); };
}

// Members are built in the order the class declares them: the log slot, networks and opener must
// stay declared ahead of the services that use them. Destruction runs in reverse, so the services
// go first.
OnlineServices::OnlineServices(const OnlineServicesOptions& options)
    : options_(options),
      urls_("xdg-open", shared_log()),
      remote_config_(
          config_net_,
          {.url = options.remote_config_url, .save_dir = options.save_dir, .log = shared_log()}),
      ads_(ads_net_, {.source = options.ads_url,
                      .cache_dir = options.save_dir + "/ads_cache",
                      .log = shared_log()}),
      apps_(urls_, {.installed = options.installed_apps, .log = shared_log()}),
      store_popup_(shared_log()) {
    if (!options.analytics_url.empty()) {
        analytics_ = std::make_unique<OutboxAnalytics>(
            analytics_net_,
            OutboxAnalyticsOptions{
                .url = options.analytics_url, .save_dir = options.save_dir, .log = shared_log()});
    }
}

// The pointers are borrowed and hold just as long as this object lives.
ServiceSet OnlineServices::set() {
    return {.remote_config = &remote_config_,
            .analytics = analytics_.get(),
            .ads = &ads_,
            .apps = &apps_,
            .store_popup = &store_popup_,
            .urls = &urls_,
            .promo_host = options_.promo_host};
}

}  // namespace wy::services
