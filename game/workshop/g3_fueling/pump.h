#pragma once
// The pump handle, the finger tracker that lets a finger sliding onto the handle pump it, and
// the station's gauge that climbs a quarter per stroke.
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_g3_pump : public mtObj {
    WY_OBJECT(obj_g3_pump, mtObj)
public:
    static constexpr int hint_alarm = 0;
    static constexpr int stroke_sound = 9;  // "gc_fuel_pump_action"
    static constexpr double next_press_share = 0.62;
    static constexpr double circle_radius = 60, circle_below = 30;
    static constexpr double fill_step = 0.25;
    static constexpr double fade_step = 0.15;
    static constexpr int hint_delay = 7 * 30, hint_repeat = 9 * 30;
    static constexpr double hint_above = 40;

    bool act = false;
    bool busy = false;
    bool fade = false;
    bool hint_voice_due = false;  // the first tutorial's first pump hint speaks

    void create() override;
    void step() override;
    void alarm_event(int n) override;
    void animation_end() override;
    void room_end() override;
    void on_press() override;

    // A press from a touch or the tracker; whether it started a stroke.
    bool press();
    // Whether a room point lies inside the circle the tracker presses.
    bool in_circle(double px, double py) const;

private:
    void show_hint();
};

// Follows the last finger pressed anywhere; it presses the pump when that finger comes into
// the pump's circle from outside. Only a finger that is down moves it.
class obj_g3_ppo : public mtObj {
    WY_OBJECT(obj_g3_ppo, mtObj)
public:
    bool pre_col = false;

    void create() override;
    void step() override;
    void draw() override {}
    void on_press_global() override;
    bool contains(double, double) const override { return false; }

private:
    int finger_ = -1;
};

class obj_g3_station : public Instance {
    WY_OBJECT(obj_g3_station, Instance)
public:
    static constexpr double fill_speed = 0.012;
    static constexpr double empty_angle = 50, full_angle = -48;
    static constexpr double hue_per_fill = -5;

    double fill = 0;
    double f_max = 0;
    bool act = false;
    double sh = 0;

    void create() override;
    void step() override;
    void draw() override;
};

obj_g3_pump* g3_pump();
obj_g3_station* g3_station();

}  // namespace wy::game
