/*
 * Makes every service slot usable, so that the accessors and the poll can dereference them without
 * a null test.
 */
#include "engine/services/services.h"

namespace wy {
namespace {

template <class Null, class Service>
void fill(Service*& slot, std::unique_ptr<Null>& own) {
    // A given service stays the caller's to own and must outlive this object; own then remains
    // null.
    if (slot) return;
    own = std::make_unique<Null>();
    slot = own.get();
}

}  // namespace

Services::Services(const ServiceSet& given, std::vector<Poller>& pollers) : set_(given) {
    fill(set_.remote_config, null_remote_config_);
    fill(set_.analytics, null_analytics_);
    fill(set_.ads, null_ads_);
    fill(set_.apps, null_apps_);
    fill(set_.store_popup, null_store_popup_);
    fill(set_.urls, null_urls_);
    // The poller holds this, so the list must not be run after this object is gone.
    pollers.push_back([this](Runtime& rt) { poll(rt); });
}

void Services::poll(Runtime& rt) {
    set_.remote_config->poll(rt);
    set_.ads->poll(rt);
    set_.analytics->poll();
}

}  // namespace wy
