#pragma once
// Analytics delivery to a collector. Every report is first appended to an outbox file in the
// save folder, one JSON line in the form of the local record (analytics_line); the outbox is posted
// to the collector in batches, one batch at a time, and a batch leaves the outbox only once the
// collector has taken it. So nothing is lost while the collector is down or the game is closed:
// the next run delivers what is left.
#include <cstdint>
#include <string>

#include "engine/net/network.h"
#include "engine/services/analytics_service.h"
#include "platform/services/log_line.h"

namespace wy::services {

inline constexpr const char* analytics_outbox_file = "analytics_outbox.jsonl";

struct OutboxAnalyticsOptions {
    std::string url;  // the collector
    std::string save_dir;
    int batch_lines = 100;
    int retry_polls = 150;  // polls to wait after a failed post (5 s at 30 frames a second)
    LogLine log;
};

class OutboxAnalytics : public AnalyticsService {
public:
    // The network is this service's own: every reply it gives is taken here.
    OutboxAnalytics(Network& network, OutboxAnalyticsOptions options);

    void send(const std::string& name, const std::string& params) override;
    void poll() override;

    std::string outbox_path() const;
    bool posting() const { return request_ >= 0; }

private:
    void start_batch();
    void batch_done(bool delivered);

    Network& network_;
    OutboxAnalyticsOptions options_;
    int request_ = -1;
    std::size_t batch_bytes_ = 0;  // the outbox bytes the running post holds
    int wait_ = 0;
};

}  // namespace wy::services
