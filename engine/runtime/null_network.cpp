/*
 * Queues a failed reply for each request and, when polled, hands the waiting replies to the
 * runtime.
 */
#include "engine/net/network.h"
#include "engine/runtime/runtime.h"

namespace wy {

void Network::poll(Runtime& rt) {
    for (AsyncEvent& e : take_events()) rt.post_async(std::move(e));
}

int NullNetwork::request(const HttpRequest& request) {
    pending_.push_back({AsyncKind::http,
                        {{"id", next_id_},
                         {"status", -1},
                         {"url", request.url},
                         {"http_status", 0},
                         {"result", ""}}});
    // The caller gets the same id as the reply queued above.
    return next_id_++;
}

std::vector<AsyncEvent> NullNetwork::take_events() {
    std::vector<AsyncEvent> out;
    // Leaves pending_ empty, so a reply goes out once.
    out.swap(pending_);
    return out;
}

}  // namespace wy
