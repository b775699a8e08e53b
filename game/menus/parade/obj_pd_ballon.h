#pragma once
// The balloons a parading machine carries, the confetti of a pop, and the hand that shows how
// to pop one.
#include "engine/render/renderer.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_pd_ballon : public mtObj {
    WY_OBJECT(obj_pd_ballon, mtObj)
public:
    static constexpr double scale = 0.65;
    static constexpr int pop_sound = 626;
    static constexpr double hint_from_x = 30;
    static constexpr double hand_above = 40;

    int ind = 0;
    int boom = 0;
    int trans = 1;
    int help_this = 0;
    int skin = 1;

    void create() override;
    void step() override;
    void animation_end() override;
    void on_press() override;
    bool contains(double px, double py) const override;

    // Pops it at the pressed point: sound, confetti, analytics, the pop animation.
    void pop(double px, double py);

private:
    Rect popped_box_{};  // kept from the moment of the pop, relative to the balloon
};

class obj_pd_konfeti : public Instance {
    WY_OBJECT(obj_pd_konfeti, Instance)
public:
    static constexpr int burst_sound = 627;
    static constexpr double scale = 0.5;

    void create() override;
    void animation_end() override;
};

class obj_pd_help : public Instance {
    WY_OBJECT(obj_pd_help, Instance)
public:
    static constexpr int start_event = 0;
    static constexpr double above = 150;
    static constexpr int point_frames = 20, press_frames = 10, leave_frames = 20;
    enum Alarm { press_alarm, release_alarm, leave_alarm };

    int target = noone;

    void create() override;
    void step() override;
    void user_event(int n) override;
    void alarm_event(int n) override;
};

}  // namespace wy::game
