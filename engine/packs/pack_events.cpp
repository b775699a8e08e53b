/*
 * Builds the JSON payloads of asset-pack events. A shared helper fills in the common keys, and the
 * progress and error builders then add their own to the result.
 */
#include "engine/packs/pack_events.h"

#include <algorithm>

namespace wy {
namespace {

AsyncEvent pack_event(int request, const std::string& pack, const char* status) {
    return {AsyncKind::pack,
            {{"id", pack_event_id}, {"status", status}, {"request", request}, {"pack", pack}}};
}

}  // namespace

AsyncEvent pack_progress_event(int request, const std::string& pack, std::int64_t downloaded,
                               std::int64_t total) {
    AsyncEvent e = pack_event(request, pack, "download");
    e.data["total_size"] = total;
    e.data["downloaded_size"] = downloaded;
    // The division is whole: 2 of 3 bytes gives 66. A download past its total, such as 300 of 200,
    // is held at 100, and a total of 0 skips the division.
    e.data["percent"] = total > 0 ? std::clamp<std::int64_t>(downloaded * 100 / total, 0, 100) : 0;
    return e;
}

AsyncEvent pack_complete_event(int request, const std::string& pack) {
    return pack_event(request, pack, "complete");
}

AsyncEvent pack_error_event(int request, const std::string& pack, const std::string& reason) {
    AsyncEvent e = pack_event(request, pack, "error");
    e.data["error"] = reason;
    return e;
}

AsyncEvent pack_cancel_event(int request, const std::string& pack) {
    return pack_event(request, pack, "cancel");
}

}  // namespace wy
