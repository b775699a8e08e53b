#pragma once
// The payloads of the "http" asynchronous replies, built in one place for every Network.
// Every payload has the same keys:
//   "id"           the request id
//   "url"          the address asked for
//   "status"       http_done, http_in_progress (downloads only) or http_failed
//   "http_status"  the server's status code; 0 when there was none (file addresses, no answer)
//   "result"       the body of a text GET, the file path of a download; "" when failed
//   "downloaded"   bytes received so far
//   "total"        bytes expected; 0 while unknown
//   "error"        why the request failed; "" otherwise
// A request gets any number of progress replies and then exactly one done or failed reply.
#include <cstdint>
#include <string>

#include "engine/runtime/async_event.h"

namespace wy {

inline constexpr int http_failed = -1;
inline constexpr int http_in_progress = 0;
inline constexpr int http_done = 1;

AsyncEvent http_progress_event(int id, const std::string& url, std::int64_t downloaded,
                               std::int64_t total);
AsyncEvent http_done_event(int id, const std::string& url, long http_status,
                           const std::string& result, std::int64_t downloaded);
AsyncEvent http_failed_event(int id, const std::string& url, long http_status,
                             const std::string& error);

}  // namespace wy
