/*
 * Divides the pit stop between one controller, which holds the list, the page state and the ids of
 * what it created, and small objects that report to it. Buttons pass taps on, while a vehicle
 * drives by itself and calls page_changed() on arrival.
 */
#pragma once
// Room 2, the pit stop between seasonal races: a carousel of the vehicles on the device, its
// tutorial, idle hints, an interstitial on every second visit, and the play button that races
// the chosen vehicle next.
#include <string>
#include <vector>

#include "engine/runtime/instance.h"
#include "game/core/touch/obj_btn.h"
#include "game/racing/pit_stop/vehicle_list.h"

namespace wy::game {

// The creator sets name_ and file_path, sends load_machine_event, and then calls drive_to() if the
// vehicle has to move.
class obj_g6_pit_stop_machine : public Instance {
    WY_OBJECT(obj_g6_pit_stop_machine, Instance)
public:
    static constexpr int load_machine_event = 0;
    static constexpr double drive_speed = 50, stand_y = 480, gain = 0.2;

    std::string name_, file_path;
    // -1 until the engine loop has started.
    int engine_snd = -1;
    double goal_x = 0;
    // outgoing marks a vehicle that destroys itself on arrival.
    bool driving = false, outgoing = false;

    void create() override;
    void step() override;
    void user_event(int n) override;
    void destroy() override;
    void drive_to(double x, bool leaving);

private:
    void load_machine();
    void arrive();
};

class obj_g6_pit_stop_controller : public Instance {
    WY_OBJECT(obj_g6_pit_stop_controller, Instance)
public:
    // Events 0 and 1 come from the arrow buttons.
    static constexpr int next_machine_event = 0, prev_machine_event = 1, advance_tutorial_event = 5;
    static constexpr int idle_hint_alarm = 0, tutorial_voice_alarm = 2, tutorial_hand_alarm = 3,
                         tutorial_play_alarm = 4;

    std::vector<OfferedVehicle> transports;
    // max_index is the last valid index, -1 for an empty list.
    int current_transport_index = 0, max_index = 0;
    // The vehicle shown or driving in; one driving out is no longer tracked.
    InstanceId current_machine = noone;
    int is_page_changing = 0;
    std::string analytics_name;
    // Page turns in this visit, in both directions. Above 0 it also makes newly loaded vehicles
    // start muted.
    int analytics_counter_for_arrow = 0;
    std::string analytics_last_direction = "0";
    // The hand counter chooses the button a hint points at, and the sound counter chooses the
    // line.
    int counter_for_regular_hand = 0, counter_for_regular_sound = 0;
    int inter_shown = 0;
    InstanceId btn_prev = noone, btn_next = noone, btn_play = noone;

    void create() override;
    void step() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void room_start() override;
    // The play button's exit back to the race.
    void play();
    // Both vehicles of a page change have arrived.
    void page_changed() { is_page_changing = 0; }

private:
    void turn(int direction);
    void advance_tutorial();
    void idle_hint();
    void tutorial_voice();
    void tutorial_hand();
    void hand_on(InstanceId button);
    bool tutorial_on() const;
    void send(const std::string& value) const;
    // Limits the interstitial check to one step per visit.
    bool first_step_done_ = false;
};

class obj_g6_pit_stop_bg : public Instance {
    WY_OBJECT(obj_g6_pit_stop_bg, Instance)
public:
    void create() override;
};

class obj_g6_pit_stop_btn_prev : public obj_btn {
    WY_OBJECT(obj_g6_pit_stop_btn_prev, obj_btn)
public:
    void create() override;
    void click() override;
};

class obj_g6_pit_stop_btn_next : public obj_btn {
    WY_OBJECT(obj_g6_pit_stop_btn_next, obj_btn)
public:
    void create() override;
    void click() override;
};

class obj_g6_pit_stop_btn_play : public obj_btn {
    WY_OBJECT(obj_g6_pit_stop_btn_play, obj_btn)
public:
    void create() override;
    void click() override;
};

}  // namespace wy::game
