#pragma once
// The way into the parent corner: the map's parental button opens the parental gate; the
// solved gate reports the entry, changes to room 17 and then may arm the parent-corner
// rate-us prompt.
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_btnParental : public obj_btn {
    WY_OBJECT(obj_btnParental, obj_btn)
public:
    void create() override;
    void on_press() override;
    void click() override;
    void user_event(int n) override;
    // The gate's success (user event 14).
    void gate_passed();
};

// The fade change into the parent corner.
void qib_parental_control();

// Fires the parent-corner rate-us trigger when it is armed, not used up and no rate-us dialog
// has shown in this run: the prompt then opens one second later.
void try_parent_corner_rate_us();

}  // namespace wy::game
