/*
 * Sends mini-game progress and the first menu exit, using the hub's fields as memory.
 * ga_set_progress() compares with last_prog_n, and the completion flag set here is read when the
 * hub handles the room's end.
 */
#include "game/services/analytics/hub_reports.h"

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/util/analytics.h"
#include "game/services/analytics_object.h"

namespace wy::game {

void ga_set_progress(const std::string& step, bool finishing) {
    auto* hub = rt().first<obj_analytics>();
    if (!hub) return;
    // Stages count from 0, so stage 0 is reported as "level_1".
    std::string level = "level_" + std::to_string(global.cur_stage + 1);
    if (finishing) {
        hub->complete = 1;
        send_event(hub->h_name, level, hub->game_type, step);
    } else if (step != hub->last_prog_n || hub->game_type == "puzzle") {
        send_event(hub->h_name, level, hub->game_type, step);
    }
    hub->last_prog_n = step;
}

void ga_level_complete() {
    if (auto* hub = rt().first<obj_analytics>()) hub->complete = 1;
}

void ga_menu_exit(const std::string& target) {
    auto* hub = rt().first<obj_analytics>();
    if (!hub) return;
    // insert() gives true only for a new key, which lets each report through once per hub.
    if (hub->first.insert("exit").second)
        send_event("first_step_1session", "main_menu", "exit", target);
    if (hub->first.insert("spent_time").second)
        send_event("first_step_1session", "main_menu", "spent_time",
                   std::to_string(time_bucket(hub->timer)));
}

}  // namespace wy::game
