#pragma once
// The game's HTTP on libcurl. Each request runs on a worker thread of its own; its replies
// (engine/net/http_reply.h) wait in a queue until the game thread polls between frames.
// Downloads send progress replies; text GETs and POSTs send only their answer. A request's own
// size cap replaces the configured one.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/network.h"
#include "engine/runtime/async_event.h"
#include "platform/net/async_event_queue.h"
#include "platform/net/transfer.h"

namespace wy::net {

struct CurlNetworkConfig {
    TransferLimits get_limits{
        .total_timeout_ms = 15'000, .stall_timeout_ms = 10'000, .max_bytes = 8 << 20};
    TransferLimits download_limits{
        .total_timeout_ms = 30 * 60'000, .stall_timeout_ms = 30'000, .max_bytes = 1LL << 30};
    TransferLimits post_limits{
        .total_timeout_ms = 15'000, .stall_timeout_ms = 10'000, .max_bytes = 1 << 20};
};

class CurlNetwork : public Network {
public:
    explicit CurlNetwork(CurlNetworkConfig config = {});
    // Cancels what still runs and waits for its threads.
    ~CurlNetwork() override;
    CurlNetwork(const CurlNetwork&) = delete;
    CurlNetwork& operator=(const CurlNetwork&) = delete;

    int request(const HttpRequest& request) override;
    void cancel(int id) override;
    bool reachable() const override;
    std::vector<AsyncEvent> take_events() override;

private:
    struct Running {
        std::shared_ptr<std::atomic<bool>> cancelled;
        std::thread thread;
    };
    int start(TransferRequest request);
    void run(int id, const TransferRequest& request, const std::atomic<bool>& cancelled);
    // Joins the threads whose requests have ended.
    void reap();

    CurlNetworkConfig config_;
    AsyncEventQueue events_;
    std::mutex mutex_;
    std::map<int, Running> running_;
    std::vector<int> ended_;
    int next_id_ = 1;
};

}  // namespace wy::net
