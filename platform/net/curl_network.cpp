/*
 * Starts one thread per accepted request and turns its outcome into events. start() files the
 * thread in running_, run() does the transfer and, as its last step, lists the id in ended_, and
 * the next take_events() joins such threads before it empties the queue. mutex_ guards running_,
 * ended_ and next_id_; the event queue has a lock of its own. A cancel only raises a flag that the
 * running transfer polls, so its reply still arrives through the queue.
 */
#include "platform/net/curl_network.h"

#include "engine/net/http_reply.h"
#include "platform/net/reachability.h"
#include "platform/net/url.h"

namespace wy::net {

CurlNetwork::CurlNetwork(CurlNetworkConfig config) : config_(config) {}

CurlNetwork::~CurlNetwork() {
    // Taken out under the lock but joined without it: run() locks mutex_ at its end and would
    // otherwise never return.
    std::map<int, Running> running;
    {
        std::lock_guard lock(mutex_);
        running.swap(running_);
    }
    for (auto& [id, r] : running) {
        *r.cancelled = true;
        r.thread.join();
    }
}

int CurlNetwork::request(const HttpRequest& request) {
    TransferRequest t{.url = request.url};
    if (request.method == HttpMethod::post) {
        t.post = true;
        t.post_body = request.body;
        t.content_type = request.content_type;
        t.limits = config_.post_limits;
    } else if (!request.dest_path.empty()) {
        t.dest_path = request.dest_path;
        t.limits = config_.download_limits;
    } else {
        t.limits = config_.get_limits;
    }
    if (request.max_bytes > 0) t.limits.max_bytes = request.max_bytes;
    return start(std::move(t));
}

int CurlNetwork::start(TransferRequest request) {
    // Held until running_ has the entry, so a very short transfer can't list its id in ended_
    // before reap() can find its thread.
    std::lock_guard lock(mutex_);
    int id = next_id_++;
    // An address that can't be fetched fails without a thread: "" is how the game says offline.
    // A POST goes only to http(s).
    if (!is_supported_url(request.url) || (request.post && is_file_url(request.url))) {
        events_.push(http_failed_event(id, request.url, 0, transfer_bad_url));
        return id;
    }
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    std::thread thread(
        [this, id, request = std::move(request), cancelled] { run(id, request, *cancelled); });
    running_.emplace(id, Running{cancelled, std::move(thread)});
    return id;
}

void CurlNetwork::run(int id, const TransferRequest& request, const std::atomic<bool>& cancelled) {
    bool is_download = !request.dest_path.empty();
    // -1 is no real count, so the first call of a download sends an event even at 0 of 0 bytes.
    std::int64_t sent_bytes = -1, sent_total = -1;
    auto progress = [&](std::int64_t downloaded, std::int64_t total) {
        if (cancelled) return false;
        if (is_download && (downloaded != sent_bytes || total != sent_total)) {
            sent_bytes = downloaded;
            sent_total = total;
            events_.push_progress(id, http_progress_event(id, request.url, downloaded, total));
        }
        return true;
    };
    TransferResult r = run_transfer(request, progress);
    if (r.ok()) {
        events_.push(http_done_event(id, request.url, r.http_status,
                                     is_download ? request.dest_path : r.body, r.downloaded));
    } else {
        events_.push(http_failed_event(id, request.url, r.http_status, r.error));
    }
    // The answer is queued before the id, so reap() never waits for a transfer, just for the
    // thread's return.
    std::lock_guard lock(mutex_);
    ended_.push_back(id);
}

void CurlNetwork::cancel(int id) {
    std::lock_guard lock(mutex_);
    auto it = running_.find(id);
    if (it != running_.end()) *it->second.cancelled = true;
}

bool CurlNetwork::reachable() const { return network_interface_up(); }

void CurlNetwork::reap() {
    std::vector<std::thread> done;
    {
        std::lock_guard lock(mutex_);
        for (int id : ended_) {
            auto it = running_.find(id);
            if (it == running_.end()) continue;
            done.push_back(std::move(it->second.thread));
            running_.erase(it);
        }
        ended_.clear();
    }
    for (std::thread& t : done) t.join();
}

std::vector<AsyncEvent> CurlNetwork::take_events() {
    reap();
    return events_.take();
}

}  // namespace wy::net
