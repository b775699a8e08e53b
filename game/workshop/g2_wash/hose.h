#pragma once
// The foam gun's hose: a textured curve from the gun, sagging with the gun's height, up to a
// fixed anchor above the room. obj_g2_hosew is the same hose for a water gun.
#include "engine/runtime/instance.h"
#include "game/core/draw/textured_curve.h"

namespace wy::game {

class obj_g2_hose : public Instance, public TexturedCurveOwner {
    WY_OBJECT(obj_g2_hose, Instance)
public:
    static constexpr int segments = 40;
    static constexpr double width = 20;

    int target = noone;
    double p1x = 0, p1y = 0, p2x = 0, p2y = 0, p3x = 0, p3y = 0, p4x = 0, p4y = 0;
    bool curve_set = false;

    void create() override;
    void end_step() override;
    void draw() override;
    void destroy() override;
    void room_end() override;

protected:
    virtual double anchor_x() const { return 940; }
    virtual double bend_dx() const { return 60; }
};

class obj_g2_hosew : public obj_g2_hose {
    WY_OBJECT(obj_g2_hosew, obj_g2_hose)
protected:
    double anchor_x() const override { return 980; }
    double bend_dx() const override { return 80; }
};

}  // namespace wy::game
