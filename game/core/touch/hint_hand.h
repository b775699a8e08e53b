#pragma once
// Tap-hint hands: a hand fades in, presses, lifts and fades out, 45 frames in all, then goes.
// obj_g4_hand can also tap the building for the child in the first-run tutorial.
#include "engine/runtime/instance.h"

namespace wy::game {

// A building layer, which the tutorial hand taps (its user event 1) after setting help_click.
class TutorialTapTarget {
public:
    virtual ~TutorialTapTarget() = default;
    bool help_click = false;
};

// The shared timeline; the hand sprite's first frame is the hand at rest, the second pressing.
class HintHand : public Instance {
public:
    static constexpr double fade_step = 0.2;
    static constexpr int press_at = 10, lift_after = 20, fade_after = 10;

    bool show = true;  // fading in or shown; false while fading out

    void create() override;
    void step() override;
    void alarm_event(int n) override;

protected:
    // The hand lifts, 30 frames after its creation.
    virtual void lifted() {}
};

class obj_g4_hand : public HintHand {
    WY_OBJECT(obj_g4_hand, Instance)
public:
    bool tutorial_help = false;  // tap the building when the hand lifts

protected:
    void lifted() override;
};

class obj_hand_click : public HintHand {
    WY_OBJECT(obj_hand_click, Instance)
};

}  // namespace wy::game
