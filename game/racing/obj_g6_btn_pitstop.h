#pragma once
// The pit-stop button at the end of a seasonal race: it pulses once the camera rests at the
// track end and then clicks itself into the pit stop 4 s later; a tap clicks it at any time.
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_g6_btn_pitstop : public obj_btn {
    WY_OBJECT(obj_g6_btn_pitstop, obj_btn)
public:
    static constexpr int self_click_alarm = 0;
    static constexpr double rest_scale = 1.2, top_scale = 1.4, pulse_step = 0.008;

    int phase = -1;  // -1 at rest, 0 growing, 1 shrinking, 2 arming the self-click, 3 done
    double scale = rest_scale;

    void create() override;
    void draw() override;
    void alarm_event(int n) override;
    void click() override;
};

}  // namespace wy::game
