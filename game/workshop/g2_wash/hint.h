#pragma once
// The wash's hint hand is reached by object name: a hand object that implements WashHintHand
// is sent to its target; without one nothing happens.
namespace wy::game {

// What the wash asks of its hint hand (obj_g2_hand).
class WashHintHand {
public:
    virtual ~WashHintHand() = default;
    // Points the hand at the target and runs its hint; with `tutorial_wash` it carries the
    // water column there (see obj_g2_water_figater::start_hint_flight).
    virtual void aim(double tx, double ty, bool tutorial_wash) = 0;
};

inline constexpr const char* wash_hint_hand_object = "obj_g2_hand";

// A hand created at (x, y) and aimed; false when there is no hand object.
bool play_wash_hint(double x, double y, double tx, double ty, bool tutorial_wash = false);
// Removes every hint hand.
void remove_wash_hints();

}  // namespace wy::game
