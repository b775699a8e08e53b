#pragma once
// The analytics hub: one instance for the whole run (placed first in the start room, then
// persistent). It counts the seconds spent in a room, sends the two ten-second heartbeats,
// reports entering and leaving the mini-games and the parade, the pause buttons, the rate-us
// result and the first menu tap of a run, and keeps the order in which houses were first
// started and finished in "custom_metrics.map".
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/instance.h"
#include "game/core/run_objects.h"
#include "game/core/util/menu_reports.h"

namespace wy::game {

inline constexpr const char* custom_metrics_file = "custom_metrics.map";

class obj_analytics : public Instance, public AnalyticsHeartbeats, public MenuReports {
    WY_OBJECT(obj_analytics, Instance)
public:
    // Alarms.
    static constexpr int one_second = 0;
    static constexpr int tick_total = 2;
    static constexpr int tick_room = 3;
    static constexpr int tick_steps = 10 * 30;  // 10 s at 30 steps a second
    // User events.
    static constexpr int send_pause_event = 0;
    static constexpr int send_custom_metric_event = 1;
    static constexpr int send_rate_us_result_event = 2;
    static constexpr int send_racing_pause_event = 3;
    static constexpr int send_first_menu_tap_event = 4;

    int timer = 0;                // whole seconds in the current room
    int room_pre = -1;            // the room whose end was handled last
    std::set<std::string> first;  // once-per-run flags of ga_menu_exit
    std::string h_name;           // the current house's name followed by "_1session"
    std::string game_type;        // of the current mini-game room or the parade
    int complete = 0;
    std::string last_prog_n;
    nlohmann::json custom_metrics = nlohmann::json::object();
    std::string rateus_pressed_button = "button";
    int racing_pitstop = 0;
    std::string first_menu_tap;

    void create() override;
    void room_start() override;
    void room_end() override;
    void alarm_event(int n) override;
    void key_press(int key) override;
    void user_event(int n) override;
    void restart_room_heartbeat() override { alarm[tick_room] = tick_steps; }
    void restart_total_heartbeat() override { alarm[tick_total] = tick_steps; }

    // The caller (other()) is the button that fired it.
    void send_pause();
    void send_custom_metric();
    void send_rate_us_result();
    void send_racing_pause();
    void send_first_menu_tap();

    void report_first_menu_tap(const std::string& what) override;
    void report_menu_exit(const std::string& label) override;
    void report_exit_tap() override;
    void report_rate_us_answer(const std::string& suffix) override;

private:
    void renew_house_name();
    void start_level(const std::string& type);
    void dump_animation_dimensions();

    int level_ = 1;  // the level number of the mini-game room, taken at its start
};

}  // namespace wy::game
