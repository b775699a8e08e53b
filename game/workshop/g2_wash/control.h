#pragma once
// The wash room's controller: the intro voice, the machine, and the order of the phases (foam,
// brush, water, drive-off), then the win screen or the end of the stage.
#include "game/workshop/mini_game_control.h"

namespace wy::game {

class obj_g2_control : public mini_game_control {
    WY_OBJECT(obj_g2_control, mini_game_control)
public:
    static constexpr int intro_done_event = 0, brush_done_event = 1, water_done_event = 2,
                         drove_off_event = 3;
    static constexpr int finish_alarm = 2;

    void create() override;
    void alarm_event(int n) override;
    void user_event(int n) override;

    void intro_done();
    void brush_done();
    void water_done();
    void drove_off();
    void finish_stage();

protected:
    void start() override;
    void leave() override;
};

obj_g2_control* g2_control();

// The backdrop behind the machine.
class obj_g2_background : public Instance {
    WY_OBJECT(obj_g2_background, Instance)
public:
    void create() override;
};

}  // namespace wy::game
