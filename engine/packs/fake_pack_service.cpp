/*
 * Plays an asset-pack service from a script held in memory. start_download() only records the
 * request; the send_* calls later queue its events, and take_events() empties that queue. started_
 * and finished_ run in parallel, with request id n at index n - 1, so they must grow together.
 */
#include "engine/packs/fake_pack_service.h"

#include <algorithm>

#include "engine/packs/pack_events.h"
#include "engine/packs/pack_names.h"

namespace wy {

void FakePackService::make_ready(const std::string& pack) { ready_.insert(pack); }

void FakePackService::make_missing(const std::string& pack) {
    // The pack is the container here: "house" also removes "house/pack_forge" but not "household".
    std::erase_if(ready_, [&](const std::string& p) { return pack_contains(pack, p); });
}

std::string FakePackService::state(const std::string& name) const {
    // Here the ready entry is the container, so a ready "voice_ru" makes "voice_ru/ru/sound" ready
    // as well.
    bool ready = std::any_of(ready_.begin(), ready_.end(),
                             [&](const std::string& p) { return pack_contains(p, name); });
    return std::string(ready ? pack_state_ready : pack_state_not_ready);
}

PackDownload FakePackService::start_download(const std::string& request) {
    started_.push_back(request);
    finished_.push_back(false);
    int id = static_cast<int>(started_.size());
    return {id, "started " + request + " as request " + std::to_string(id)};
}

int FakePackService::running_request() const { return unfinished(newest); }

int FakePackService::unfinished(int request) const {
    if (request == newest) {
        // Scans from the highest id down. If requests 1 to 3 exist and 3 is finished, the result
        // is 2.
        for (int i = static_cast<int>(finished_.size()); i >= 1; --i) {
            if (!finished_[i - 1]) return i;
        }
        return -1;
    }
    bool known = request >= 1 && request <= static_cast<int>(finished_.size());
    return known && !finished_[request - 1] ? request : -1;
}

// Indexes without a check, so the id must come from unfinished() or be known to be in range.
void FakePackService::finish(int request, AsyncEvent e) {
    finished_[request - 1] = true;
    events_.push_back(std::move(e));
}

void FakePackService::send_progress(std::int64_t downloaded, std::int64_t total, int request) {
    int id = unfinished(request);
    if (id < 0) return;
    events_.push_back(pack_progress_event(id, started_[id - 1], downloaded, total));
}

void FakePackService::send_complete(int request) {
    int id = unfinished(request);
    if (id < 0) return;
    // The packs become ready before the event is queued, so a listener that asks state() on
    // "complete" already sees them. A request for "house,hospital" readies both.
    for (const std::string& name : split_pack_request(started_[id - 1])) make_ready(name);
    finish(id, pack_complete_event(id, started_[id - 1]));
}

void FakePackService::send_error(int request) {
    int id = unfinished(request);
    if (id >= 0) finish(id, pack_error_event(id, started_[id - 1], "scripted error"));
}

void FakePackService::send_cancel(int request) {
    int id = unfinished(request);
    if (id >= 0) finish(id, pack_cancel_event(id, started_[id - 1]));
}

void FakePackService::send_raw(nlohmann::json data) {
    events_.push_back({AsyncKind::pack, std::move(data)});
}

bool FakePackService::cancel() {
    // Counts calls, including those that find nothing to cancel.
    ++cancel_calls_;
    bool any = false;
    for (int id = 1; id <= static_cast<int>(finished_.size()); ++id) {
        if (finished_[id - 1]) continue;
        // Finishing a request changes a flag and removes nothing, so the loop's ids stay valid.
        // The events come out oldest request first.
        send_cancel(id);
        any = true;
    }
    return any;
}

std::vector<AsyncEvent> FakePackService::take_events() {
    std::vector<AsyncEvent> out;
    out.swap(events_);
    return out;
}

}  // namespace wy
