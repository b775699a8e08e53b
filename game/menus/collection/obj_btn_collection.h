#pragma once
// The collection button of the map and the house menu: opens the album, pulses while a newly
// won machine waits, shows a hand until the album has been entered in the run, and stays grey
// and untouchable until two machines are won or the album tutorial has begun.
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_btnCollection : public obj_btn {
    WY_OBJECT(obj_btnCollection, obj_btn)
public:
    static constexpr int hand_alarm = 0, rest_alarm = 1;
    static constexpr double ind = 0.01;

    bool active = false;
    double img_x = 1, img_y = 1;
    int phase = 1;  // 1 growing to 1.1, 2 shrinking to 0.9, 3 growing back to 1, 0 resting
    int count = 0;  // pulses done in the series

    void create() override;
    void step() override;
    void draw() override;
    void alarm_event(int n) override;
    void click() override;

private:
    void pulse();
};

}  // namespace wy::game
