#pragma once
// One blocking libcurl transfer, run on a worker thread: a GET into memory or into a file, or a
// size probe. The caller watches it through a progress function that can also stop it.
#include <cstdint>
#include <functional>
#include <string>

namespace wy::net {

struct TransferLimits {
    long connect_timeout_ms = 10'000;
    long total_timeout_ms = 0;       // 0: no limit
    long stall_timeout_ms = 30'000;  // no new byte for this long ends the transfer; 0: no limit
    std::int64_t max_bytes = 0;      // a larger body ends the transfer; 0: no limit
    // Fewer body bytes than min_rate_bytes_per_s in one of the back-to-back windows of
    // rate_window_ms, counted from the start, end the transfer: a server that trickles a byte
    // now and then resets the stall timer forever, but not this. A body of n bytes thus gets at
    // most about n / rate + one window. 0 in either: no limit.
    std::int64_t min_rate_bytes_per_s = 0;
    long rate_window_ms = 0;
};

struct TransferRequest {
    std::string url;
    std::string dest_path;   // empty: the body is kept in memory
    bool size_only = false;  // asks for the size and fetches no body
    bool post = false;       // sends post_body with the content type instead of a GET
    std::string post_body;
    std::string content_type;
    TransferLimits limits;
};

// Reasons a transfer ended early, as they appear in TransferResult::error.
inline constexpr const char* transfer_cancelled = "cancelled";
inline constexpr const char* transfer_stalled = "stalled";
inline constexpr const char* transfer_too_slow = "too slow";
inline constexpr const char* transfer_too_large = "too large";
inline constexpr const char* transfer_bad_url = "unsupported address";

struct TransferResult {
    std::string error;     // empty when the whole body arrived with a success status
    long http_status = 0;  // 0 for file addresses and when no answer came
    std::string body;      // the body of an in-memory transfer
    std::int64_t downloaded = 0;
    std::int64_t total = 0;  // the announced size; 0 when unknown
    bool ok() const { return error.empty(); }
};

// Called every few milliseconds with the bytes so far and the announced size (0 when unknown);
// returning false stops the transfer as cancelled.
using TransferProgress = std::function<bool(std::int64_t downloaded, std::int64_t total)>;

// Runs the transfer to its end. A file arrives under dest_path + ".part" and is renamed to
// dest_path only when whole; on failure no file is left. Only http(s) and file addresses are
// fetched, redirects only to http(s).
TransferResult run_transfer(const TransferRequest& request, const TransferProgress& progress = {});

}  // namespace wy::net
