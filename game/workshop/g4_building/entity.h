#pragma once
// One layer of a building scene. Most layers only play or hold an animation; staged layers step
// through numbered building animations together, and the control layer among them is what the
// child drives: a tap taken while it rests lets every staged layer play its next step.
#include <string>

#include "engine/runtime/instance.h"
#include "game/content/content_validator.h"
#include "game/core/touch/hint_hand.h"

namespace wy::game {

class obj_g4_entity : public Instance, public TutorialTapTarget {
    WY_OBJECT(obj_g4_entity, Instance)
public:
    static constexpr int tap_event = 1, start_action_event = 2;
    static constexpr double build_gain = 0.88;
    static constexpr int build_priority = 4;
    static constexpr int hint_chime = 642;

    bool loop = false, trig = false, control = false, staged = false;
    std::string prefix;
    std::string animation;
    bool complete = false;
    int fix = 0;  // kept from the row; nothing reads it

    int stage = 0;
    LayerSteps steps;  // actions and idles of the skeleton, 0-31
    int start_sprite = -1;
    int act_snd = -1;  // the build sound playing (control layer)
    bool do_click = false;

    void user_event(int n) override;
    void animation_end() override;
    void room_end() override;
    void draw() override;

    // Reads the skeleton's building steps and waits on the first frame of the first action.
    void set_up_staged();
    void tap();
    void start_action();
    // Stops the animation on its last frame.
    void hold_last_frame();
    // One step of this layer when the scene advances; the control layer also reports it.
    void advance();

private:
    bool has_action(int n) const;
    bool has_idle(int n) const;
    // The current animation without the prefix.
    std::string step_name();
    void switch_to(const std::string& name);
    void play_build_sound(bool looped);
    void stop_build_sound();
    void action_ended();
    void rest_ended();
    void report_step(int from);
    // A control layer with nothing to play or rest in would leave the scene waiting: it goes
    // on as if tapped, and completes the scene when no step is left.
    void go_on();
};

// Every staged layer of the scene plays its next step, as after a tap taken in a resting loop.
void g4_advance_scene();

}  // namespace wy::game
