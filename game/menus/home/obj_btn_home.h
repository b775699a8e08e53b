#pragma once
// The home button: the pause button in the mini-games and the racing rooms, the way back out
// everywhere else. It takes the back key.
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_btnHome : public obj_btn {
    WY_OBJECT(obj_btnHome, obj_btn)
public:
    void create() override;
    void click() override;
    void on_back_key() override;
};

// Rooms where the button pauses the game.
bool home_button_pauses(int room);

}  // namespace wy::game
