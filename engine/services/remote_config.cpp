/*
 * Parses the defaults text into a map that answers the lookups, while each offline fetch queues a
 * failed report for the next take_events.
 */
#include "engine/services/remote_config.h"

#include <charconv>
#include <cmath>

namespace wy {

AsyncEvent remote_config_event(bool fetched) {
    return {AsyncKind::system, {{"id", remote_config_event_id}, {"fetch", fetched ? 1 : 0}}};
}

std::map<std::string, double> parse_remote_defaults(std::string_view text) {
    std::map<std::string, double> out;
    std::vector<std::string_view> parts;
    // Empty parts are kept so that keys and values stay paired: "a;;b;2" splits into a, "", b, 2
    // and gives a = 0, b = 2.
    while (true) {
        auto semi = text.find(';');
        parts.push_back(text.substr(0, semi));
        if (semi == std::string_view::npos) break;
        text.remove_prefix(semi + 1);
    }
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty()) continue;
        double v = 0;
        auto [end, ec] =
            std::from_chars(parts[i + 1].data(), parts[i + 1].data() + parts[i + 1].size(), v);
        // The whole part must be one finite number: "12x", " 5" and "inf" all become 0.
        if (ec != std::errc() || end != parts[i + 1].data() + parts[i + 1].size() ||
            !std::isfinite(v))
            v = 0;
        // A repeated key keeps its last value.
        out[std::string(parts[i])] = v;
    }
    return out;
}

void NullRemoteConfig::fetch(const std::string& defaults, int) {
    // Replaces the whole map, so keys from an earlier fetch are gone.
    values_ = parse_remote_defaults(defaults);
    events_.push_back(remote_config_event(false));
}

double NullRemoteConfig::value(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

std::vector<AsyncEvent> NullRemoteConfig::take_events() {
    std::vector<AsyncEvent> out;
    out.swap(events_);
    return out;
}

}  // namespace wy
