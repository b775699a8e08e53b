#pragma once
// The hint hand of the wash and fueling rooms: it presses, travels to its target (or presses
// in place there), lifts and goes. As a first-tutorial hint it carries the tool itself.
#include "engine/runtime/instance.h"
#include "game/workshop/g2_wash/hint.h"

namespace wy::game {

// A tool the tutorial hand moves for the child: told once, as the hand sets off, where its
// origin must go and how fast (the fuel nozzle). The water column flies by its own hint flight.
class HandCarried {
public:
    virtual ~HandCarried() = default;
    virtual void carried_by_hand(double to_x, double to_y, double speed) = 0;
};

class obj_g2_hand : public Instance, public WashHintHand {
    WY_OBJECT(obj_g2_hand, Instance)
public:
    static constexpr int play_hint_event = 0;
    static constexpr int wait_frames = 20;
    static constexpr double speed = 23, wash_speed = 17;
    static constexpr double depth_above_all = -10000;
    enum Alarm { press_alarm = 0, open_alarm = 1, leave_alarm = 2 };

    double tx = 0, ty = 0;
    bool tutorial_fuel = false;  // carries the fuel nozzle onto the tank
    bool tutorial_wash = false;  // carries the water column to the machine

    void create() override;
    void user_event(int n) override;
    void alarm_event(int n) override;
    void step() override;
    void draw() override;

    void play_hint();
    void aim(double to_x, double to_y, bool carry_water) override;

private:
    void set_off();
    bool travelling_ = false;
    double to_x_ = 0, to_y_ = 0, speed_ = speed;
};

// Removes every hint hand.
void remove_g2_hands();

}  // namespace wy::game
