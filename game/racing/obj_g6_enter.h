#pragma once
// A test entry button of the house map: it turns one seasonal mode on and enters the race.
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_g6_enter : public obj_btn {
    WY_OBJECT(obj_g6_enter, obj_btn)
public:
    int india = 0;
    int halloween = 0;

    void create() override;
    void click() override;
};

// While racing_on, puts the Diwali and the Halloween entry button on the map, in front of it.
void place_race_entry_buttons();

}  // namespace wy::game
