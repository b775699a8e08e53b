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

protected:
    // The lift has reached the bottom with its target; the assemble lift tells the puzzle.
    virtual void reached_bottom(Instance& target);
    virtual const char* base_sprite() const { return "spr_g1_liftBase"; }
    virtual const char* column_sprite() const { return "spr_g1_lift"; }
};

class obj_g1_background : public Instance {
    WY_OBJECT(obj_g1_background, Instance)
public:
    void create() override;
    void draw() override;
};

}  // namespace wy::game
