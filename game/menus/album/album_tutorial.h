#pragma once
// The album tutorial's four steps: the hand that leads (or shows the way for) a bar machine
// onto its silhouette, the pointer at a machine to play, and the controller's voice, hint and
// step-done handlers.
#include <string>

#include "engine/runtime/instance.h"
#include "game/menus/album/glide.h"

namespace wy::game {

class obj_collection_controller;

// Touch on or off for every touchable; off also takes every back key away, on gives it back to
// the home button.
void set_every_touchable(bool on);

void tutorial_voice(obj_collection_controller& album);
void tutorial_hint(obj_collection_controller& album);
void tutorial_step_done(obj_collection_controller& album);

class obj_collection_hand : public Instance {
    WY_OBJECT(obj_collection_hand, Instance)
public:
    static constexpr int turn_alarm = 0, go_alarm = 1, vanish_alarm = 2;
    static constexpr double speed = 20;

    InstanceId picked_machine = noone;
    bool drag = true;

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void draw() override;

private:
    void set_off();
    void arrive();
    Glide glide_;
    double path_dx_ = 0, path_dy_ = 0;  // hand minus machine, so the machine rides along
    bool leads_machine_ = false;
};

class obj_collection_tutorial : public Instance {
    WY_OBJECT(obj_collection_tutorial, Instance)
public:
    static constexpr int look_again_alarm = 0;
    std::string machine_name;  // empty while none is found
    InstanceId right_machine = noone;

    void create() override;
    void alarm_event(int n) override;

private:
    bool point_at_shown();
};

// The machine the last tutorial step points at: the next machine to win, nearest stages first
// across the map order, or else the first placed one; empty when there is none.
std::string tutorial_pointer_machine();

}  // namespace wy::game
