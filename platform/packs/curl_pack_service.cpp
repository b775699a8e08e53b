/*
 * Downloads asset packs one request at a time on a worker thread, while the game's calls only
 * queue, cancel or look things up. A request becomes a Job that moves from queue_ to current_;
 * work() hands it to run(), which locates all packs, may probe their sizes, then fetches and
 * installs them one by one. The job's ending event comes from work(), or from cancel() if it was
 * still queued. mutex_ is free during transfers, folder copies and unpacking, but held for the
 * install.
 */
#include "platform/packs/curl_pack_service.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "engine/files/fs.h"
#include "engine/packs/pack_events.h"
#include "engine/packs/pack_names.h"
#include "platform/packs/folder_copy.h"
#include "platform/packs/zip_unpack.h"

namespace wy::packs {

// The fields other than cancelled are set before the job is queued and not changed after, so the
// worker reads them without the lock.
struct CurlPackService::Job {
    int request;
    std::string pack;  // the request as the game sent it
    std::vector<std::string> names;
    std::atomic<bool> cancelled{false};
};

// Bytes of a whole request across its packs, sent as progress events when they change. The
// sizes of packs not fetched yet come from probes (-1 when unknown).
class CurlPackService::Progress {
public:
    Progress(const Job& job, net::AsyncEventQueue& events, std::vector<std::int64_t> sizes)
        : job_(job), events_(events), sizes_(std::move(sizes)) {}

    // Progress within one pack, whose announced size is 0 while unknown.
    void report(std::size_t part, std::int64_t done, std::int64_t announced) {
        // An announced size replaces the probed one, and an unknown size counts as 0. With sizes
        // {100, 200, 300}, pack 0 finished and 50 bytes of pack 1 in with no size announced, total
        // is 100 + 200 + 300 = 600 and downloaded is 150.
        std::int64_t total = done_before_ + (announced > 0 ? announced : known(part));
        for (std::size_t j = part + 1; j < sizes_.size(); ++j) total += known(j);
        std::int64_t downloaded = done_before_ + done;
        // Unknown sizes can leave total behind the real count, so downloaded is held to it; at a
        // total of 0 nothing is known and the count goes out as it is.
        if (total > 0) downloaded = std::min(downloaded, total);
        if (downloaded == sent_done_ && total == sent_total_) return;
        sent_done_ = downloaded;
        sent_total_ = total;
        events_.push_progress(job_.request,
                              pack_progress_event(job_.request, job_.pack, downloaded, total));
    }
    // Reports the real byte count as the size too, in place of an estimate, before adding it to
    // done_before_; the other order would count the pack twice.
    void finish(std::size_t part, std::int64_t bytes) {
        report(part, bytes, bytes);
        done_before_ += bytes;
    }

private:
    std::int64_t known(std::size_t part) const { return std::max<std::int64_t>(sizes_[part], 0); }

    const Job& job_;
    net::AsyncEventQueue& events_;
    std::vector<std::int64_t> sizes_;
    std::int64_t done_before_ = 0;
    std::int64_t sent_done_ = -1, sent_total_ = -1;
};

CurlPackService::CurlPackService(PackServiceConfig config)
    : config_(std::move(config)),
      source_(config_.source),
      staging_(config_.save_dir),
      record_(config_.save_dir) {
    staging_.clear();
    worker_ = std::thread([this] { work(); });
}

// The flag is set under the lock so that the worker can't miss it between its test and its sleep.
// Jobs still queued are dropped without an event. The join needs the lock released, as work()
// takes it once more after run().
CurlPackService::~CurlPackService() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        if (current_) current_->cancelled = true;
    }
    wake_.notify_all();
    worker_.join();
}

PackDownload CurlPackService::start_download(const std::string& request) {
    std::vector<std::string> names = split_pack_request(request);
    bool valid = !names.empty() && std::all_of(names.begin(), names.end(),
                                               [](const auto& n) { return is_valid_pack_name(n); });
    std::lock_guard lock(mutex_);
    // Refused requests use up an id too, so the error event can be matched with the returned
    // value.
    int id = next_request_++;
    if (!valid) {
        events_.push(pack_error_event(id, request, "bad pack name"));
        return {id, "refused \"" + request + "\": bad pack name"};
    }
    auto job = std::make_shared<Job>();
    job->request = id;
    job->pack = request;
    job->names = std::move(names);
    queue_.push_back(std::move(job));
    wake_.notify_one();
    return {id, "downloading \"" + request + "\" as request " + std::to_string(id)};
}

std::string CurlPackService::state(const std::string& name) const {
    bool ready = false;
    if (is_valid_pack_name(name)) {
        std::lock_guard lock(mutex_);
        ready = record_.covers(name) &&
                files::directory_exists((std::filesystem::path(config_.save_dir) / name).string());
    }
    return std::string(ready ? pack_state_ready : pack_state_not_ready);
}

bool CurlPackService::cancel() {
    std::lock_guard lock(mutex_);
    bool any = !queue_.empty();
    for (const auto& job : queue_) events_.push(pack_cancel_event(job->request, job->pack));
    queue_.clear();
    // The running job is just flagged; work() sends its event when run() returns. The exchange
    // makes a second cancel of the same job count as nothing to do.
    if (current_ && !current_->cancelled.exchange(true)) any = true;
    return any;
}

void CurlPackService::scan() {
    std::lock_guard lock(mutex_);
    if (!current_ && queue_.empty()) staging_.clear();
    record_.refresh();
}

std::string CurlPackService::local_config_id() const {
    std::lock_guard lock(mutex_);
    return record_.id();
}

bool CurlPackService::reachable() const { return source_.reachable(); }

std::vector<AsyncEvent> CurlPackService::take_events() { return events_.take(); }

void CurlPackService::work() {
    while (true) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = queue_.front();
            queue_.pop_front();
            // Set in the same locked step as the pop, so cancel() finds the job in one place or
            // the other.
            current_ = job;
        }
        std::string error = run(*job);
        std::lock_guard lock(mutex_);
        current_.reset();
        // Looked at first, because a cancel can also make run() return an error.
        if (job->cancelled) {
            events_.push(pack_cancel_event(job->request, job->pack));
        } else if (!error.empty()) {
            events_.push(pack_error_event(job->request, job->pack, error));
        } else {
            events_.push(pack_complete_event(job->request, job->pack));
        }
    }
}

std::string CurlPackService::run(Job& job) {
    std::vector<PackOrigin> origins(job.names.size());
    // All packs are located before the first transfer, so one that can't be located stops the
    // request with nothing fetched.
    for (std::size_t i = 0; i < job.names.size(); ++i) {
        if (std::string why = source_.locate(job.names[i], origins[i]); !why.empty()) return why;
    }
    Progress progress(job, events_, probe_sizes(job, origins));
    for (std::size_t i = 0; i < job.names.size(); ++i) {
        staging_.reset_part(job.request, i);
        std::string error = fetch(job, i, origins[i], progress);
        if (error.empty()) {
            // cancel() raises the flag under this lock too, so it can't fall between the test and
            // the install, and state() can't see a folder moved but not yet recorded.
            std::lock_guard lock(mutex_);
            // A cancel that came in time wins; past this point the pack has landed.
            if (job.cancelled) {
                error = net::transfer_cancelled;
            } else {
                error = staging_.install(staging_.folder_path(job.request, i), job.names[i]);
                if (error.empty() && !record_.add(job.names[i])) error = "can't write the record";
            }
        }
        staging_.reset_part(job.request, i);
        // Packs installed earlier in the loop stay in place.
        if (!error.empty()) return job.names[i] + ": " + error;
    }
    return "";
}

std::vector<std::int64_t> CurlPackService::probe_sizes(Job& job,
                                                       const std::vector<PackOrigin>& origins) {
    // One pack announces its own size; several are probed first so the total holds from the
    // start and the progress never runs backwards.
    std::vector<std::int64_t> sizes(origins.size(), -1);
    if (origins.size() < 2) return sizes;
    for (std::size_t i = 0; i < origins.size() && !job.cancelled; ++i) {
        if (!origins[i].folder.empty()) {
            sizes[i] = folder_size(origins[i].folder);
            continue;
        }
        net::TransferRequest probe{
            .url = origins[i].archive_url, .size_only = true, .limits = config_.transfer};
        net::TransferResult r = run_transfer(probe, [&](auto, auto) { return !job.cancelled; });
        // A failed probe leaves -1 and doesn't end the request; the fetch will show whether the
        // pack can be had.
        if (r.ok() && r.total > 0) sizes[i] = r.total;
    }
    return sizes;
}

std::string CurlPackService::fetch(Job& job, std::size_t part, const PackOrigin& origin,
                                   Progress& progress) {
    const std::string folder = staging_.folder_path(job.request, part);
    if (!origin.folder.empty()) {
        std::int64_t copied = 0;
        std::string error = copy_pack_folder(origin.folder, folder, config_.unpack,
                                             [&](std::int64_t done, std::int64_t total) {
                                                 progress.report(part, done, total);
                                                 copied = done;
                                                 return !job.cancelled;
                                             });
        if (error.empty()) progress.finish(part, copied);
        return error;
    }

    const std::string archive = staging_.archive_path(job.request, part);
    net::TransferRequest request{
        .url = origin.archive_url, .dest_path = archive, .limits = config_.transfer};
    net::TransferResult r = run_transfer(request, [&](std::int64_t done, std::int64_t total) {
        progress.report(part, done, total);
        return !job.cancelled;
    });
    if (!r.ok()) return r.error;
    // Progress is complete before unpacking starts; unpacking sends no progress but still polls
    // the cancel flag.
    progress.finish(part, r.downloaded);
    return unpack_zip(archive, folder, config_.unpack, [&] { return job.cancelled.load(); });
}

}  // namespace wy::packs
