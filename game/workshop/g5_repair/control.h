#pragma once
// The repair room's controller: the machine goes on the lift with three rust spots, the
// grinder and then the airbrush come in, the lift sinks, the machine drives off and the win
// screen (or the stage end) follows.
#include "game/workshop/mini_game_control.h"

namespace wy::game {

class obj_g5_control : public mini_game_control {
    WY_OBJECT(obj_g5_control, mini_game_control)
public:
    static constexpr int grinder_in_event = 1, airbrush_in_event = 2, paint_done_event = 3,
                         lift_down_event = 4, drove_off_event = 5;
    static constexpr int lift_alarm = 1, finish_alarm = 2;
    static constexpr int lift_delay = 60;

    int tran = noone;
    int grinder = noone;
    int brush = noone;

    void alarm_event(int n) override;
    void user_event(int n) override;

    void grinder_in();
    void airbrush_in();
    void paint_done();
    void lift_down();
    void drove_off();
    void finish_stage();

protected:
    void start() override;
};

// The room's controller, or null.
obj_g5_control* g5_control();

}  // namespace wy::game
