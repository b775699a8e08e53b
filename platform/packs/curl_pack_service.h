#pragma once
// The real asset-pack service: packs are zip archives (or, at a file:// source, folders)
// fetched with libcurl from a configurable source, by default the folder of packs beside the
// game. One worker thread runs the downloads in order; each pack is fetched and unpacked in
// the save folder's staging area, checked entry by entry, and moved to <save>/<name> only when
// whole. Events wait in a queue until the game thread takes them between frames.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/packs/asset_pack_service.h"
#include "platform/net/async_event_queue.h"
#include "platform/net/transfer.h"
#include "platform/packs/pack_record.h"
#include "platform/packs/pack_source.h"
#include "platform/packs/pack_staging.h"
#include "platform/packs/unpack_limits.h"

namespace wy::packs {

struct PackServiceConfig {
    std::string source;    // base address of the packs (see PackSource)
    std::string save_dir;  // packs land here, each in the folder named after it
    // A silent server (stall) or one that trickles (below 2 KiB/s over 30 s) ends the download
    // with an error, so the requests queued behind it do not wait for long.
    net::TransferLimits transfer{.stall_timeout_ms = 15'000,
                                 .max_bytes = 1LL << 30,
                                 .min_rate_bytes_per_s = 2048,
                                 .rate_window_ms = 30'000};
    UnpackLimits unpack;
};

class CurlPackService : public AssetPackService {
public:
    // Clears what an interrupted run left in the staging area, then starts the worker.
    explicit CurlPackService(PackServiceConfig config);
    // Cancels what runs and waits for the worker.
    ~CurlPackService() override;
    CurlPackService(const CurlPackService&) = delete;
    CurlPackService& operator=(const CurlPackService&) = delete;

    PackDownload start_download(const std::string& request) override;
    // "ready" while the record names the pack (or one around it) and its folder exists.
    std::string state(const std::string& name) const override;
    bool cancel() override;
    // Drops vanished packs from the record, writes it, and clears the staging area when idle.
    void scan() override;
    std::string local_config_id() const override;
    bool reachable() const override;
    std::vector<AsyncEvent> take_events() override;

private:
    struct Job;
    class Progress;

    void work();
    // Fetches and installs every pack of the job; returns why it stopped, empty when all landed.
    std::string run(Job& job);
    std::vector<std::int64_t> probe_sizes(Job& job, const std::vector<PackOrigin>& origins);
    // Fetches one pack into its staged folder; returns why it failed, empty when it worked.
    std::string fetch(Job& job, std::size_t part, const PackOrigin& origin, Progress& progress);

    PackServiceConfig config_;
    PackSource source_;
    PackStaging staging_;
    net::AsyncEventQueue events_;

    mutable std::mutex mutex_;  // guards everything below
    std::condition_variable wake_;
    PackRecord record_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::shared_ptr<Job> current_;
    int next_request_ = 1;
    bool stopping_ = false;
    std::thread worker_;  // last: starts once everything above exists
};

}  // namespace wy::packs
