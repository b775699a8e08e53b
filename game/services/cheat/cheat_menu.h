#pragma once
// The developer's cheat menu: room 3 holds a button per house of the map order, room 0 a button
// per progress value of the chosen house. A stage button sets the house's progress and brings
// collection.map into line with it. Only with --dev does the map show the entry button.
#include <string>

#include "engine/runtime/instance.h"
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_cheat_button : public obj_btn {
    WY_OBJECT(obj_cheat_button, obj_btn)
public:
    std::string button_name;  // a house name in room 3, a stage number in room 0
    int house = 0;            // of a house button
    int back = 0;             // 1 for a grid's back button

    void create() override;
    void draw() override;
    void click() override;
};

// Builds the back button and the grid of its room. Every entry of rooms 0 and 3 holds one,
// placed there once for the run, so a grid is never built twice.
class obj_cheat_controller : public Instance {
    WY_OBJECT(obj_cheat_controller, Instance)
public:
    void create() override;
};

void register_cheat_menu(class GameSetup& setup);

}  // namespace wy::game
