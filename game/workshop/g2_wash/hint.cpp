/*
 * Creates the hint hand by its registered name and talks to it through WashHintHand, so the
 * callers don't depend on the concrete class.
 */
#include "game/workshop/g2_wash/hint.h"

#include "engine/runtime/runtime.h"
#include "game/core/util/instances_named.h"

namespace wy::game {

bool play_wash_hint(double x, double y, double tx, double ty, bool tutorial_wash) {
    ObjectIndex hand = ObjectRegistry::find(wash_hint_hand_object);
    if (hand < 0) return false;
    Instance* made = rt().instance_create_object(hand, x, y, -10000);
    auto* aimed = dynamic_cast<WashHintHand*>(made);
    // An object of that name without the interface is destroyed again, so no unaimed hand stays
    // behind.
    if (!aimed) {
        if (made) rt().instance_destroy(made);
        return false;
    }
    aimed->aim(tx, ty, tutorial_wash);
    return true;
}

void remove_wash_hints() {
    for (Instance* h : instances_named(wash_hint_hand_object)) rt().instance_destroy(h);
}

}  // namespace wy::game
