#pragma once
// The way into the comic, placed in the parent corner: an empty button that fades to room 4.
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_comics_enter : public obj_btn {
    WY_OBJECT(obj_comics_enter, obj_btn)
public:
    void create() override;
    void click() override;
};

}  // namespace wy::game
