#pragma once
// The lift under the contour and the room's background.
#include "engine/runtime/instance.h"

namespace wy::game {

class obj_g1_lift : public Instance {
    WY_OBJECT(obj_g1_lift, Instance)
public:
    static constexpr int maxPos = 46;

    int target = noone;
    double tarPos = 0;
    int move = 1;  // +1 rising, -1 lowering, 0 still
    int spd = 1;
    int pos = maxPos;

    void step() override;
    void draw() override;
};

class obj_g1_background : public Instance {
    WY_OBJECT(obj_g1_background, Instance)
public:
    void create() override;
    void draw() override;
};

}  // namespace wy::game
