#pragma once
// The lever challenge: a lever beside the road that the child pulls down; the pulled lever sets
// off the prop's action, whose end solves the challenge.
#include "game/core/touch/mt_obj.h"
#include "game/racing/challenges/race_prop.h"

namespace wy::game {

class obj_g6_lever_a : public mtObj {
    WY_OBJECT(obj_g6_lever_a, mtObj)
public:
    static constexpr int lever_on_event = 0;
    static constexpr double frames = 9;  // N: the length of the arm's "action"
    static constexpr double reach = 80;  // the finger's travel above and below the origin
    static constexpr int hint_delay = 8 * 30;

    int md = 0;
    double move_step = 0.1;
    int is_lever_on = 0;
    double m_y = 0;

    void create() override;
    void step() override;
    void user_event(int n) override;
    void on_press() override;
    void on_release_global() override;

private:
    void lever_on();
    bool tutorial_pull() const;
};

// Logs, lamps (also the garland and the ghost) and the two bridge halves finish the challenge;
// the flower gun wins the race.
class obj_g6_logs : public RaceProp {
    WY_OBJECT(obj_g6_logs, RaceProp)
public:
    void create() override;

protected:
    void action_ended(const std::string& action) override;
};

class obj_g6_lamps : public RaceProp {
    WY_OBJECT(obj_g6_lamps, RaceProp)
public:
    void create() override;

protected:
    void action_ended(const std::string& action) override;
};

class obj_g6_bridge_front : public RaceProp {
    WY_OBJECT(obj_g6_bridge_front, RaceProp)
public:
    void create() override;
};

class obj_g6_bridge : public RaceProp {
    WY_OBJECT(obj_g6_bridge, RaceProp)
public:
    InstanceId front = noone;
    void create() override;
    // Both halves play the action.
    void open();

protected:
    void action_ended(const std::string& action) override;
};

class obj_g6_flower_gun : public RaceProp {
    WY_OBJECT(obj_g6_flower_gun, RaceProp)
public:
    void create() override;
    // "action_0" from "idle_0", else "action_1"; confetti always "action_1".
    void fire();

protected:
    void action_ended(const std::string& action) override;
};

// Plugs the lever family into the race.
void plug_lever_family();

}  // namespace wy::game
