#pragma once
// The rating button: opens the game's store page (global.store_page_url). Outside the parent
// corner, which is entered through the parental gate, it asks the gate first and opens the
// page only once the gate is solved. It removes itself on iOS.
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_btnRate : public obj_btn {
    WY_OBJECT(obj_btnRate, obj_btn)
public:
    void create() override;
    void click() override;
    void user_event(int n) override;

    // Opens the store page (user event 14 after a solved gate).
    void gate_passed();
};

}  // namespace wy::game
