#pragma once
// The puzzle's hint hand: it shows a part travelling to its silhouette; as a tutorial hint it
// carries the part there itself.
#include "engine/runtime/instance.h"

namespace wy::game {

class obj_g1_hand : public Instance {
    WY_OBJECT(obj_g1_hand, Instance)
public:
    static constexpr double travel_speed = 19;
    static constexpr int wait_frames = 20;
    enum Alarm { travel_alarm = 0, rest_alarm = 1, leave_alarm = 2 };

    int target = noone;
    bool tutorial_help = false;

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void draw() override;
    void destroy() override;

private:
    bool travelling_ = false;
    double from_x_ = 0, from_y_ = 0, to_x_ = 0, to_y_ = 0;
    double start_scale_ = 1;
};

}  // namespace wy::game
