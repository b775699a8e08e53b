#pragma once
// A button that starts the parade of the current house.
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_goto_parade : public obj_btn {
    WY_OBJECT(obj_goto_parade, obj_btn)
public:
    void click() override;
};

}  // namespace wy::game
