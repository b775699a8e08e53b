#include "game/core/util/analytics.h"

#include <fstream>

#include "game/core/state/global_state.h"
#include "game/core/state/save_path.h"

namespace wy::game {
namespace {

constexpr std::string_view session_mark = "_1session";
constexpr std::string_view all_sessions_mark = "_all_sessions";

nlohmann::json nest(const std::vector<std::string>& params) {
    if (params.empty()) return nlohmann::json::object();
    nlohmann::json node = params.size() == 1 ? nlohmann::json("") : nlohmann::json(params.back());
    std::size_t keys = params.size() == 1 ? 1 : params.size() - 1;
    for (std::size_t i = keys; i-- > 0;) node = nlohmann::json{{params[i], node}};
    return node;
}

}  // namespace

void analytics_write(const std::string& name, const nlohmann::json& params) {
    std::ofstream out(save_path(analytics_file), std::ios::app | std::ios::binary);
    nlohmann::json line = {{"event", name}, {"params", params}};
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void send_event_texts(const std::string& name, const std::vector<std::string>& params) {
    nlohmann::json nested = nest(params);
    dlog("$$ " + name + " " +
         nested.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    auto mark = name.find(session_mark);
    if (mark == std::string::npos) {
        analytics_write(name, nested);
        return;
    }
    // Tutorial events go out under the every-run name alone once the first tutorial run is over.
    bool tutorial_over =
        global.first_run_for_tutorial == 0 && !params.empty() && params.front() == "tutorial";
    if (global.runCount == 1 && !tutorial_over) analytics_write(name, nested);
    std::string all_sessions = name;
    all_sessions.replace(mark, session_mark.size(), all_sessions_mark);
    analytics_write(all_sessions, nested);
}

}  // namespace wy::game
