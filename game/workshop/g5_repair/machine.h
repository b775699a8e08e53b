#pragma once
// The repair room's machine (fitted over its contour, carrying the rust spots), its lift and
// its background.
#include <string>

#include "engine/runtime/instance.h"
#include "game/workshop/g1_assemble/lift.h"

namespace wy::game {

class obj_g5_machine : public Instance {
    WY_OBJECT(obj_g5_machine, Instance)
public:
    static constexpr double contour_bottom = 490;
    static constexpr int alpha_ref = 120;
    static constexpr int spot_count = 5, spots_kept = 3;

    std::string name;
    int cstatic = -1;  // the contour picture: sizes and places the machine, never drawn
    int act_snd = -1;  // the engine-start sound while it plays

    void create() override;
    void draw() override;
    void animation_end() override;
    void room_end() override;

    // Places and scales the machine over its contour and creates its three spots.
    void setup();
    // The engine starts and the "action" animation drives the machine off.
    void drive_off();

private:
    void create_spots();
};

// The lift of the assemble room with the repair room's pictures; at the bottom it tells the
// controller.
class obj_g5_lift : public obj_g1_lift {
    WY_OBJECT(obj_g5_lift, obj_g1_lift)
public:
    void draw() override;

protected:
    void reached_bottom(Instance& target) override;
    const char* base_sprite() const override { return "spr_g5_liftBase"; }
    const char* column_sprite() const override { return "spr_g5_lift"; }
};

class obj_g5_background : public Instance {
    WY_OBJECT(obj_g5_background, Instance)
public:
    void create() override;
    void draw() override;
};

}  // namespace wy::game
