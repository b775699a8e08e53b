/*
 * Builds ad reports in one shape and hands over the queued ones by swap, which leaves the queue
 * empty.
 */
#include "engine/services/ads_service.h"

namespace wy {

AsyncEvent ads_event(const std::string& type, const std::string& action, bool success) {
    return {AsyncKind::ads,
            {{"id", ads_event_id}, {"type", type}, {"action", action}, {"sta", success ? 1 : 0}}};
}

std::vector<AsyncEvent> NullAds::take_events() {
    std::vector<AsyncEvent> out;
    out.swap(events_);
    return out;
}

}  // namespace wy
