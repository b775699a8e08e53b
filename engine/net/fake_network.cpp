/*
 * Keeps requests in a vector and turns the test's scripted answers into queued events. reply() and
 * fail() look the request up through running(), mark it finished and queue its last event, so a
 * second answer to the same id does nothing. take_events() then hands the queue over.
 */
#include "engine/net/fake_network.h"

#include <fstream>

#include "engine/net/http_reply.h"

namespace wy {

int FakeNetwork::request(const HttpRequest& request) {
    // Ids are positions plus one: the first request gets 1 and sits at requests_[0]. running()
    // relies on this, so entries must not be removed or reordered.
    int id = static_cast<int>(requests_.size()) + 1;
    requests_.push_back({id, request});
    // The request is recorded first because fail() has to find it by id.
    if (!online) fail(id, "offline");
    return id;
}

FakeNetwork::Request* FakeNetwork::running(int id) {
    if (id < 1 || id > static_cast<int>(requests_.size())) return nullptr;
    Request& r = requests_[id - 1];
    return r.finished ? nullptr : &r;
}

const FakeNetwork::Request* FakeNetwork::find(const std::string& url_part) const {
    // Searched from the back, so a repeated address gives its latest request, finished or not.
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
        if (it->http.url.find(url_part) != std::string::npos) return &*it;
    }
    return nullptr;
}

void FakeNetwork::reply(int id, const std::string& body, long http_status) {
    Request* r = running(id);
    if (!r) return;
    if (http_status < 200 || http_status > 299) {
        fail(id, "http " + std::to_string(http_status), http_status);
        return;
    }
    const HttpRequest& http = r->http;
    // Checked before the file is opened, so an oversized body leaves an existing file at dest_path
    // untouched.
    if (http.max_bytes > 0 && static_cast<std::int64_t>(body.size()) > http.max_bytes) {
        fail(id, http_too_large, http_status);
        return;
    }
    std::string result = body;
    if (!http.dest_path.empty()) {
        std::ofstream out(http.dest_path, std::ios::binary | std::ios::trunc);
        out << body;
        // Flushing here brings a failed open or write to light while the request can still fail.
        if (!out.flush()) {
            fail(id, "can't write " + http.dest_path);
            return;
        }
        result = http.dest_path;
    }
    r->finished = true;
    events_.push_back(
        http_done_event(id, http.url, http_status, result, static_cast<std::int64_t>(body.size())));
}

void FakeNetwork::progress(int id, std::int64_t downloaded, std::int64_t total) {
    if (Request* r = running(id))
        events_.push_back(http_progress_event(id, r->http.url, downloaded, total));
}

void FakeNetwork::fail(int id, const std::string& error, long http_status) {
    Request* r = running(id);
    if (!r) return;
    r->finished = true;
    events_.push_back(http_failed_event(id, r->http.url, http_status, error));
}

void FakeNetwork::cancel(int id) { fail(id, "cancelled"); }

std::vector<AsyncEvent> FakeNetwork::take_events() {
    // The swap leaves events_ empty, so an event is handed out once.
    std::vector<AsyncEvent> out;
    out.swap(events_);
    return out;
}

}  // namespace wy
