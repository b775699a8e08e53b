#pragma once
// Analytics events. Until the analytics service exists, every event is appended as one JSON
// line {"event": name, "params": {...}} to "analytics.jsonl" in the save folder.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/util/dlog.h"

namespace wy::game {

inline constexpr const char* analytics_file = "analytics.jsonl";

// Hands one event to the analytics service as it stands, without the naming rules of
// send_event and without a debug line.
void analytics_write(const std::string& name, const nlohmann::json& params);

// Sends an event whose parameters nest from left to right: ("tutorial", "fuel", "pump_tap")
// gives {"fuel": "pump_tap"} under "tutorial"; a single parameter is a key with an empty text.
// A name containing "_1session" goes out with that part replaced by "_all_sessions", and on
// the first run under the name as passed too, except events whose first parameter is
// "tutorial" once the first tutorial run is over. Every call writes a debug line starting "$$".
void send_event_texts(const std::string& name, const std::vector<std::string>& params);

template <class... Params>
void send_event(const std::string& name, const Params&... params) {
    static_assert(sizeof...(params) >= 1 && sizeof...(params) <= 5, "one to five parameters");
    send_event_texts(name, {log_text(params)...});
}

}  // namespace wy::game
