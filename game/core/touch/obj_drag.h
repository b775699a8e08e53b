#pragma once
// A touchable that follows the finger that pressed it, keeping the offset it was grabbed at.
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_drag : public mtObj {
    WY_OBJECT(obj_drag, mtObj)
public:
    bool md = false;          // dragging
    double mdx = 0, mdy = 0;  // position minus finger position at the grab

    void on_press() override;
    void on_release_global() override;
    void step() override;
};

}  // namespace wy::game
