#pragma once
// The race's hint hand: at a challenge stop it points at what the child should touch, presses,
// lifts, fades and comes back every six seconds with a voice hint. In the tutorials it does the
// first step itself: it presses the right answer, taps an item, carries a puzzle piece to its
// place or pulls the lever.
#include "engine/runtime/instance.h"

namespace wy::game {

class obj_g6_control;

class obj_g6_hand : public Instance {
    WY_OBJECT(obj_g6_hand, Instance)
public:
    static constexpr int press_alarm = 0, lift_alarm = 1, show_alarm = 2;
    static constexpr int repeat_delay = 6 * 30;
    static constexpr double lever_above = 70, lever_below = 80, glide_speed = 5;
    static constexpr double puzzle_glide_speed = 50;  // 5 to 25 px a frame along the glide

    InstanceId target_btn_id = noone;
    int target_pick_up_thing = -1;
    int target_piece = -1;
    int is_disappear = 1;

    // Gone from sight at once, fading state, next show after `frames`.
    void hide_now(int frames);
    // Fading out, next show after `frames`.
    void fade(int frames);
    // As hide_now, and its pending press is dropped: the child has taken a piece.
    void hold_off(int frames);

    void create() override;
    void step() override;
    void draw() override {}
    void draw_end() override;
    void alarm_event(int n) override;
    void destroy() override;
    void path_end() override;

private:
    bool find_target();
    void show();
    void press();
    void lift();
    void glide_end();
    double glide_to_ = -1;  // the y the lever glide ends at; -1 while not gliding
    int path_ = -1;         // the puzzle glide
};

// The controller's hint timer: makes the hand for the current challenge.
void show_race_hint(obj_g6_control& control);
void hide_race_hints(int frames);
void fade_race_hints(int frames);
void remove_race_hints();

}  // namespace wy::game
