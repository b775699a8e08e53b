#pragma once
// The assembled machine at the station, sized to its contour, with the marker that bobs over
// its tank while the nozzle is held. A full tank sends it off with its engine running.
#include <string>

#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_g3_machine : public mtObj {
    WY_OBJECT(obj_g3_machine, mtObj)
public:
    static constexpr int setup_event = 0;
    static constexpr double bottom_y = 564;
    static constexpr double marker_above_tank = 24;

    std::string name;
    int out_snd = -1;
    double tarX = 0, tarY = 0;

    void create() override;
    void user_event(int n) override;
    void animation_end() override;
    void room_end() override;
    void on_press() override;
    // The whole scene is its touch area (the backdrop's picture).
    bool contains(double px, double py) const override;

    void setup();
    void drive_off();

private:
    bool left_ = false;
};

class obj_g3_pointer : public Instance {
    WY_OBJECT(obj_g3_pointer, Instance)
public:
    static constexpr double fade_step = 0.1, bob = 6, phase_step = 0.25;

    bool show = false;
    double mp = 0;

    void create() override;
    void step() override;
    void draw() override;

private:
    double start_y_ = 0;
};

// The room's machine and marker, or null.
obj_g3_machine* g3_machine();
obj_g3_pointer* g3_pointer();

}  // namespace wy::game
