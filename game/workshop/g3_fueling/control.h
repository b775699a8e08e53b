#pragma once
// The fueling room's controller: the intro, the machine at the station, the pump phase once
// the nozzle is in, and the nozzle's return when the tank is full.
#include "game/workshop/mini_game_control.h"

namespace wy::game {

class obj_g3_control : public mini_game_control {
    WY_OBJECT(obj_g3_control, mini_game_control)
public:
    static constexpr int intro_done_event = 0, tank_full_event = 1;
    static constexpr int pump_alarm = 1;
    static constexpr double machine_x = 380, machine_y = 288;
    static constexpr double gun_in_front = 20;
    static constexpr int first_hint_delay = 10;
    static constexpr int pump_hint_delay = 8 * 30, pump_first_hint_delay = 20,
                         pump_tutorial_hint_delay = 2 * 30;

    void alarm_event(int n) override;
    void user_event(int n) override;

    void intro_done();
    void start_pump();
    void tank_full();
    void play_pump_voice();

protected:
    void start() override;
};

obj_g3_control* g3_control();

// The room's view, lowered on a short screen so the machine's wheels stay in sight; deltaH
// carries the lowering only while the room is shown.
class obj_g3_background : public Instance {
    WY_OBJECT(obj_g3_background, Instance)
public:
    static constexpr double scene_height = 530;

    double lowered = 0;

    void create() override;
    void draw() override;
    void room_start() override;
    void room_end() override;
};

// The room's creation code.
void rm_g3_fueling_creation();

}  // namespace wy::game
