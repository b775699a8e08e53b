#pragma once
// The repair tools' hint hand: it presses over the tool, moves to a spot and lets go.
#include "engine/runtime/instance.h"

namespace wy::game {

class obj_g5_hand1 : public Instance {
    WY_OBJECT(obj_g5_hand1, Instance)
public:
    static constexpr double hand_depth = -10000;
    static constexpr int wait_frames = 20;
    static constexpr double move_speed = 23;
    static constexpr int snd_hint = 642;
    enum Alarm { press_alarm = 0, release_alarm = 1, leave_alarm = 2 };

    double tx = 0, ty = 0;  // where it moves to

    void create() override;
    void alarm_event(int n) override;
    void path_end() override;
    void clean_up() override;
    void draw() override;

    // One gesture: press, move to (tx, ty), let go, leave.
    void play_hint();

private:
    int path_ = -1;
};

}  // namespace wy::game
