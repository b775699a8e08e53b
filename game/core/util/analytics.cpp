/*
 * Builds the parameter text of an event and reports it, each report going first to the local file
 * and then to the platform's service. Both senders refuse too long a parameter list, build the
 * text once with analytics_params and pass it to analytics_write under one or two names.
 * global.runCount decides which names go out, so it has to be set before an event is sent.
 */
#include "game/core/util/analytics.h"

#include <array>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/state/save_path.h"

namespace wy::game {
namespace {

constexpr std::size_t max_event_params = 5;
constexpr std::size_t max_qib_params = 4;

std::string replace_first(const std::string& name, std::string_view mark,
                          std::string_view replacement) {
    std::string out = name;
    auto at = out.find(mark);
    if (at != std::string::npos) out.replace(at, mark.size(), replacement);
    return out;
}

// "$$name", or "$$ name->p1->p2: p3" (two blanks after the colon with exactly three).
std::string debug_line(const std::string& name, const std::vector<std::string>& params) {
    if (params.empty()) return "$$" + name;
    std::string line = "$$ " + name;
    for (std::size_t i = 0; i + 1 < params.size(); ++i) line += "->" + params[i];
    line += params.size() == 3 ? ":  " : ": ";
    return line + params.back();
}

}  // namespace

void analytics_write(const std::string& name, const std::string& params) {
    // The file is opened in append mode and closed again for each report, so the line is handed to
    // the system before the service is called. Binary mode keeps the line end a single '\n' on
    // Windows too.
    std::ofstream out(save_path(analytics_file), std::ios::app | std::ios::binary);
    out << analytics_line(name, params) << '\n';
    out.close();
    rt().services().analytics().send(name, params);
}

std::string analytics_params(const std::vector<std::string>& params) {
    if (params.empty()) return "";
    nlohmann::json node = params.size() == 1 ? nlohmann::json("") : nlohmann::json(params.back());
    // A single parameter is itself the key, so "level" gives {"level":""}; otherwise the last
    // parameter is the value and not a key.
    std::size_t keys = params.size() == 1 ? 1 : params.size() - 1;
    // Wraps from the inside out: for a, b, c the node starts as "c", becomes {"b":"c"} and then
    // {"a":{"b":"c"}}. Testing before the decrement lets the unsigned index end at 0.
    for (std::size_t i = keys; i-- > 0;) node = nlohmann::json{{params[i], node}};
    // Indent -1 keeps the text on one line, as the line-based file needs, and the replace handler
    // substitutes invalid UTF-8 where dump would otherwise throw.
    return node.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string all_sessions_name(const std::string& name) {
    return replace_first(name, "_1session", "_all_sessions");
}

void send_event_texts(const std::string& name, const std::vector<std::string>& params) {
    if (params.size() > max_event_params) return;
    std::string text = analytics_params(params);
    std::string twin = all_sessions_name(name);
    std::string first = name;
    if (global.runCount != 1) {
        first = twin;
        analytics_write(twin, text);
    } else if (global.first_run_for_tutorial == 0 && !params.empty() &&
               params.front() == "tutorial") {
        first = twin;
        analytics_write(twin, text);
    } else {
        analytics_write(name, text);
        // Without the mark both names are equal, and the event goes out once.
        if (twin != name) analytics_write(twin, text);
    }
    rt().log().debug(debug_line(first, params));
}

void qib_send_event_texts(const std::string& name, const std::vector<std::string>& params) {
    dlog("Sending event:");
    if (name.empty() || params.size() > max_qib_params) return;
    std::string text = analytics_params(params);
    std::string count = std::to_string(params.size() + 1);
    bool count_first = params.size() >= 2;  // three to five arguments, the name included
    if (count_first) dlog(count);
    analytics_write(replace_first(name, "1st_session", "all_sessions"), text);
    if (global.runCount == 1) analytics_write(name, text);
    if (!count_first) dlog(count);
}

int time_bucket(int seconds) {
    // Lower bounds of buckets 10 down to 1.
    constexpr std::array<int, 10> above = {301, 241, 181, 121, 91, 51, 41, 31, 21, 11};
    // The highest bound is tried first and the first one exceeded decides: 100 s passes 91 at i =
    // 4 and gives 10 - 4 = 6. The comparison is strict, so exactly 11 s stays in bucket 0.
    for (std::size_t i = 0; i < above.size(); ++i) {
        if (seconds > above[i]) return static_cast<int>(above.size() - i);
    }
    return 0;
}

}  // namespace wy::game
