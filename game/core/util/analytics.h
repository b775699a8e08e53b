#pragma once
// Analytics events. Every report is appended as one line {"event": name, "params": ...} to
// "analytics.jsonl" in the save folder and handed to the analytics service of the platform.
#include <string>
#include <vector>

#include "game/core/util/dlog.h"

namespace wy::game {

inline constexpr const char* analytics_file = "analytics.jsonl";

// Hands one report on as it stands: the parameter text is compact JSON, empty for a report
// by name only. No naming rules, no debug line.
void analytics_write(const std::string& name, const std::string& params);

// The parameter text of a chain of parameters: members nested outside in, the last parameter
// the innermost value; a single parameter holds the empty string. Every text is escaped.
std::string analytics_params(const std::vector<std::string>& params);

// The first "_1session" of the name replaced by "_all_sessions" (the name when it has none).
std::string all_sessions_name(const std::string& name);

// Up to five parameters. In the first run a name with "_1session" goes out twice, as given and
// then as its all-sessions twin; a tutorial event after the first tutorial run, and any event
// in a later run, goes out once under the twin. More than five parameters: nothing is sent.
// Writes the debug line "$$ name->p1: p2".
void send_event_texts(const std::string& name, const std::vector<std::string>& params);

// The dialog kit's form: up to four parameters; every run the name with "1st_session" made
// "all_sessions", and in the first run also the name as given.
void qib_send_event_texts(const std::string& name, const std::vector<std::string>& params);

template <class... Params>
void send_event(const std::string& name, const Params&... params) {
    send_event_texts(name, {log_text(params)...});
}

template <class... Params>
void qib_send_event(const std::string& name, const Params&... params) {
    qib_send_event_texts(name, {log_text(params)...});
}

// Spent seconds as a bucket 0-10: up to 11 s is 0, 12-21 s is 1 ... 302 s and more is 10.
int time_bucket(int seconds);

}  // namespace wy::game
