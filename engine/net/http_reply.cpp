/*
 * Builds the JSON payloads of HTTP events. The three public functions pass through one helper that
 * writes the full set of keys, so a listener can read a key without first checking the status.
 */
#include "engine/net/http_reply.h"

namespace wy {
namespace {

AsyncEvent reply(int id, const std::string& url, int status, long http_status,
                 const std::string& result, std::int64_t downloaded, std::int64_t total,
                 const std::string& error) {
    // The JSON library makes an object of this list because each element is a pair that starts
    // with a string.
    return {AsyncKind::http,
            {{"id", id},
             {"url", url},
             {"status", status},
             {"http_status", http_status},
             {"result", result},
             {"downloaded", downloaded},
             {"total", total},
             {"error", error}}};
}

}  // namespace

AsyncEvent http_progress_event(int id, const std::string& url, std::int64_t downloaded,
                               std::int64_t total) {
    return reply(id, url, http_in_progress, 0, "", downloaded, total, "");
}

AsyncEvent http_done_event(int id, const std::string& url, long http_status,
                           const std::string& result, std::int64_t downloaded) {
    // The received size also serves as the total, so a finished request shows the two as equal.
    return reply(id, url, http_done, http_status, result, downloaded, downloaded, "");
}

AsyncEvent http_failed_event(int id, const std::string& url, long http_status,
                             const std::string& error) {
    return reply(id, url, http_failed, http_status, "", 0, 0, error);
}

}  // namespace wy
