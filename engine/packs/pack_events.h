#pragma once
// The asynchronous events (kind AsyncKind::pack) of an asset-pack service. Each payload has
//   "id"       "remote_assets"
//   "status"   "download" (progress, repeated), then one of "complete", "error", "cancel"
//   "request"  the id that start_download returned
//   "pack"     the request as the game sent it ("house,hospital")
// Progress adds "total_size" and "downloaded_size" (bytes of the whole request; total 0 while
// unknown) and "percent" (0-100, 0 while the total is unknown); an error adds "error", the reason.
#include <cstdint>
#include <string>

#include "engine/runtime/async_event.h"

namespace wy {

inline constexpr const char* pack_event_id = "remote_assets";

AsyncEvent pack_progress_event(int request, const std::string& pack, std::int64_t downloaded,
                               std::int64_t total);
AsyncEvent pack_complete_event(int request, const std::string& pack);
AsyncEvent pack_error_event(int request, const std::string& pack, const std::string& reason);
AsyncEvent pack_cancel_event(int request, const std::string& pack);

}  // namespace wy
