/*
 * Runs one transfer on a curl easy handle, in the caller's thread. run_transfer() prepares a Sink
 * and the options, then drive() pumps the handle while curl passes each chunk to write_body().
 * Sink::written is the byte count that progress, the stall timer and the rate check all read. A
 * reason set by drive() stands; curl's own code is put in words by describe() only when
 * result.error is still empty. A target file is then closed and renamed, or removed.
 */
#include "platform/net/transfer.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/net/url.h"

namespace wy::net {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int poll_interval_ms = 20;

// Global setup must not race with itself in older libcurl builds; call_once makes other threads
// wait until the first has finished it.
void init_curl_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Where the body goes: a file or a string, never past the byte cap.
struct Sink {
    std::FILE* file = nullptr;
    std::string* body = nullptr;
    std::int64_t max_bytes = 0;
    std::int64_t written = 0;
    bool too_large = false;
};

// libcurl ends the transfer when this returns less than len. The cap is tested before the write,
// so a chunk that would cross it is dropped whole: with max_bytes 1000 and 900 written, a chunk of
// 200 sets too_large and written stays 900.
size_t write_body(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    size_t len = size * count;
    if (sink.max_bytes > 0 && sink.written + static_cast<std::int64_t>(len) > sink.max_bytes) {
        sink.too_large = true;
        return 0;
    }
    if (sink.file) {
        if (std::fwrite(data, 1, len, sink.file) != len) return 0;
    } else {
        sink.body->append(data, len);
    }
    sink.written += static_cast<std::int64_t>(len);
    return len;
}

// curl gives -1 for a length it doesn't know, which becomes 0 here; an empty body gives 0 as well.
std::int64_t announced_size(CURL* easy) {
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? static_cast<std::int64_t>(length) : 0;
}

// curl keeps the pointers to sink, error_buffer, headers and the POST bytes without copying what
// they point to, so all must outlive the drive() call.
void set_options(CURL* easy, const TransferRequest& request, Sink& sink, char* error_buffer,
                 curl_slist* headers) {
    const TransferLimits& limits = request.limits;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "workyard");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_buffer);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connect_timeout_ms);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.total_timeout_ms);
    // Refuses an announced length over the cap before the body is read; write_body() catches
    // bodies that announce none.
    if (limits.max_bytes > 0) {
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(limits.max_bytes));
    }
    curl_easy_setopt(easy, CURLOPT_NOBODY, request.size_only ? 1L : 0L);
    if (request.post) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.post_body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.post_body.data());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, write_body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
}

// Watches the body's rate window by window; a window that brought too few bytes fails.
class RateWatch {
public:
    // A rate of 2048 bytes/s over 30'000 ms makes needed_ 61440 bytes. The division rounds down,
    // so a product below 1000 gives 0 and turns the check off.
    RateWatch(const TransferLimits& limits, Clock::time_point start)
        : window_(limits.rate_window_ms),
          needed_(limits.min_rate_bytes_per_s * limits.rate_window_ms / 1000),
          window_start_(start) {}

    // False once a whole window has passed with fewer bytes than the rate asks.
    bool fast_enough(std::int64_t bytes, Clock::time_point now) {
        // A window closes at the first call after its length is over, and the next one starts at
        // that moment. With needed_ 61440, a count of 100000 bytes passes the first window; 150000
        // at the end of the second fails, since that window brought only 50000.
        if (window_.count() <= 0 || needed_ <= 0 || now - window_start_ < window_) return true;
        if (bytes - bytes_at_start_ < needed_) return false;
        window_start_ = now;
        bytes_at_start_ = bytes;
        return true;
    }

private:
    std::chrono::milliseconds window_;
    std::int64_t needed_;  // bytes a window must bring
    Clock::time_point window_start_;
    std::int64_t bytes_at_start_ = 0;
};

// Drives the transfer on a multi handle so that stalls, slow bodies and cancels are seen within
// a few milliseconds. Returns curl's result, or sets result.error when the loop itself ended it.
CURLcode drive(CURL* easy, const TransferLimits& limits, const Sink& sink,
               const TransferProgress& progress, TransferResult& result) {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(),
                                                                curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), easy);
    CURLcode code = CURLE_OK;
    std::int64_t last_bytes = 0;
    // The stall timer starts here, so connecting and waiting for the first byte count against it.
    auto last_change = Clock::now();
    RateWatch rate(limits, last_change);
    while (true) {
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            result.error = "transfer failed";
            break;
        }
        // Tested before the stop conditions, so a transfer that has just completed is not reported
        // as cancelled or stalled. curl's result travels in a message: an HTTP or network failure
        // shows up there while curl_multi_perform still returns CURLM_OK.
        if (running == 0) {
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi.get(), &left)) {
                if (msg->msg == CURLMSG_DONE) code = msg->data.result;
            }
            break;
        }
        auto now = Clock::now();
        if (sink.written != last_bytes) {
            last_bytes = sink.written;
            last_change = now;
        }
        if (progress && !progress(sink.written, announced_size(easy))) {
            result.error = transfer_cancelled;
            break;
        }
        if (limits.stall_timeout_ms > 0 &&
            now - last_change >= std::chrono::milliseconds(limits.stall_timeout_ms)) {
            result.error = transfer_stalled;
            break;
        }
        if (!rate.fast_enough(sink.written, now)) {
            result.error = transfer_too_slow;
            break;
        }
        // Wakes on socket activity or after 20 ms, which bounds how late a cancel is noticed on a
        // quiet connection.
        curl_multi_poll(multi.get(), nullptr, 0, poll_interval_ms, nullptr);
    }
    curl_multi_remove_handle(multi.get(), easy);
    return code;
}

std::string describe(CURLcode code, const Sink& sink, long http_status, const char* buffer) {
    // A chunk refused by write_body() reaches here as a plain write error, so the flag is looked
    // at first.
    if (sink.too_large || code == CURLE_FILESIZE_EXCEEDED) return transfer_too_large;
    if (code == CURLE_HTTP_RETURNED_ERROR) return "http " + std::to_string(http_status);
    if (code == CURLE_OPERATION_TIMEDOUT) return "timed out";
    return buffer[0] ? buffer : curl_easy_strerror(code);
}

}  // namespace

TransferResult run_transfer(const TransferRequest& request, const TransferProgress& progress) {
    TransferResult result;
    if (!is_supported_url(request.url)) {
        result.error = transfer_bad_url;
        return result;
    }
    init_curl_once();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy) {
        result.error = "no transfer handle";
        return result;
    }

    Sink sink;
    sink.body = &result.body;
    sink.max_bytes = request.limits.max_bytes;
    std::string part_path;
    if (!request.dest_path.empty() && !request.size_only) {
        part_path = request.dest_path + ".part";
        sink.file = std::fopen(part_path.c_str(), "wb");
        if (!sink.file) {
            result.error = "can't write " + part_path;
            return result;
        }
    }

    char error_buffer[CURL_ERROR_SIZE] = "";
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr,
                                                                        curl_slist_free_all);
    if (request.post) {
        std::string type = "Content-Type: " + request.content_type;
        headers.reset(curl_slist_append(nullptr, type.c_str()));
    }
    set_options(easy.get(), request, sink, error_buffer, headers.get());
    CURLcode code = drive(easy.get(), request.limits, sink, progress, result);
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &result.http_status);
    result.total = announced_size(easy.get());
    result.downloaded = sink.written;
    if (result.ok() && code != CURLE_OK) {
        result.error = describe(code, sink, result.http_status, error_buffer);
    }

    if (sink.file) {
        // fclose writes out buffered bytes, so a full disk may surface only here; it must succeed
        // before the rename puts the file at dest_path.
        bool closed = std::fclose(sink.file) == 0;
        if (result.ok() && !closed) result.error = "can't write " + part_path;
        std::error_code ec;
        if (result.ok()) std::filesystem::rename(part_path, request.dest_path, ec);
        if (result.ok() && ec) result.error = "can't write " + request.dest_path;
        if (!result.ok()) std::filesystem::remove(part_path, ec);
    }
    return result;
}

}  // namespace wy::net
