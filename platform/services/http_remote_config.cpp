/*
 * Keeps a map of numbers built in layers: the defaults, then the answer kept on disk, then a fresh
 * answer from the network. A fetch fills the first two at once, so values can be read while the
 * request runs. Taking events drives the rest: it picks out the reply to the current request,
 * merges and stores a good answer, and hands over one queued result event. The same reader checks
 * the kept and the fetched answer.
 */
#include "platform/services/http_remote_config.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/files/fs.h"
#include "engine/net/http_reply.h"

namespace wy::services {
namespace {

constexpr std::size_t max_key_length = 100;

// Accepts 1 to 100 bytes of printable ASCII without space or ';'. The bytes are compared unsigned,
// so those of UTF-8 text lie above 0x7f and are refused.
bool plain_key(const std::string& key) {
    if (key.empty() || key.size() > max_key_length) return false;
    for (unsigned char c : key) {
        if (c <= ' ' || c == ';' || c >= 0x7f) return false;
    }
    return true;
}

// A number from a JSON value: numbers, booleans and texts that hold exactly a number.
bool number_of(const nlohmann::json& v, double& out) {
    if (v.is_boolean()) {
        out = v.get<bool>() ? 1 : 0;
        return true;
    }
    if (v.is_number()) {
        out = v.get<double>();
        return std::isfinite(out);
    }
    // from_chars ignores the locale and skips no leading space, and stop must reach the end: "1.5"
    // gives 1.5, while "1.5x" and " 1.5" fail. It does read "inf" and "nan", hence the finite
    // check.
    if (v.is_string()) {
        const std::string& text = v.get_ref<const std::string&>();
        const char* end = text.data() + text.size();
        auto [stop, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && stop == end && std::isfinite(out);
    }
    return false;
}

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(Network& network, HttpRemoteConfigOptions options)
    : network_(network), options_(std::move(options)) {}

// Merges into out and leaves keys the answer lacks as they were. Broken text parses to a discarded
// value, which is no object, so no exception is thrown. {"a":"2","b":[1]} sets a to 2, skips b and
// returns true.
bool HttpRemoteConfig::read_answer(const std::string& text,
                                   std::map<std::string, double>& out) const {
    nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (!answer.is_object()) return false;
    for (const auto& [key, v] : answer.items()) {
        double number = 0;
        if (plain_key(key) && number_of(v, number)) {
            out[key] = number;
        } else {
            write_log(options_.log, "remote config: skipped the value of " + key.substr(0, 100));
        }
    }
    return true;
}

void HttpRemoteConfig::fetch(const std::string& defaults, int) {
    values_ = parse_remote_defaults(defaults);
    std::string cache = options_.save_dir + "/" + remote_config_cache_file;
    if (auto kept = files::read_file(cache)) {
        if (!read_answer(*kept, values_))
            write_log(options_.log, "remote config: the kept answer is damaged; defaults stand");
    }
    // The failure is queued as an event, so the caller learns of it through take_events, just as
    // with a real request.
    if (options_.url.empty()) {
        request_ = -1;
        events_.push_back(remote_config_event(false));
        return;
    }
    // The new id replaces the old one, so a late reply to an earlier fetch no longer matches and
    // is ignored.
    request_ = network_.http_get(options_.url, options_.max_bytes);
}

// An unknown key reads as 0, the same as a key whose value is 0.
double HttpRemoteConfig::value(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void HttpRemoteConfig::finish(const AsyncEvent& reply) {
    request_ = -1;
    // Kept apart from values_ so that the file gets the answer alone, without the defaults mixed
    // in.
    std::map<std::string, double> fetched;
    if (reply.data.value("status", http_failed) != http_done) {
        write_log(options_.log,
                  "remote config: fetch failed: " + reply.data.value("error", std::string()));
        events_.push_back(remote_config_event(false));
        return;
    }
    std::string body = reply.data.value("result", std::string());
    if (!read_answer(body, fetched)) {
        write_log(options_.log, "remote config: the answer is no JSON object");
        events_.push_back(remote_config_event(false));
        return;
    }
    // A key missing from this answer keeps its present value for this run. The file is replaced
    // whole, so at the next fetch call such a key starts from the defaults again.
    for (const auto& [key, v] : fetched) values_[key] = v;
    nlohmann::json good(fetched);
    if (!files::write_file_atomic(options_.save_dir + "/" + remote_config_cache_file, good.dump()))
        write_log(options_.log, "remote config: can't keep the answer");
    events_.push_back(remote_config_event(true));
}

std::vector<AsyncEvent> HttpRemoteConfig::take_events() {
    for (const AsyncEvent& e : network_.take_events()) {
        // The first test matters when idle: request_ is then -1, which is also what a reply
        // without an id yields.
        if (request_ < 0 || e.data.value("id", -1) != request_) continue;
        if (e.data.value("status", http_failed) == http_in_progress) continue;
        finish(e);
    }
    std::vector<AsyncEvent> out;
    out.swap(events_);
    return out;
}

}  // namespace wy::services
