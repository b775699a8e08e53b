#include "game/core/touch/hint_hand.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/core/util/arithmetic.h"

namespace wy::game {
namespace {

// Each stage arms the next from its alarm event; a lower alarm is not counted down again in
// the frame it is armed, so the stages come exactly 10, 20 and 10 frames apart.
constexpr int press_alarm = 2, lift_alarm = 1, fade_alarm = 0;
constexpr int tap_event = 1;
constexpr double tolerance = 1e-5;

}  // namespace

void HintHand::create() {
    sprite_index = rt().renderer().sprite_find("spr_g4_hand");
    image_alpha = 0;
    image_index = 0;
    image_speed = 0;
    show = true;
    attention();
    alarm[press_alarm] = press_at;
}

void HintHand::step() {
    image_alpha = std::clamp(image_alpha + (show ? fade_step : -fade_step), 0.0, 1.0);
    if (image_alpha < tolerance) rt().instance_destroy(this);
}

void HintHand::alarm_event(int n) {
    switch (n) {
        case press_alarm:
            image_index = 1;
            alarm[lift_alarm] = lift_after;
            break;
        case lift_alarm:
            image_index = 0;
            alarm[fade_alarm] = fade_after;
            lifted();
            break;
        case fade_alarm:
            show = false;
            break;
    }
}

void obj_g4_hand::lifted() {
    if (!tutorial_help) return;
    for (Instance* i : std::vector<Instance*>(rt().all_instances())) {
        auto* layer = dynamic_cast<TutorialTapTarget*>(i);
        if (!layer || !i->alive()) continue;
        layer->help_click = true;
        rt().event_user(i, tap_event);
    }
}

}  // namespace wy::game
