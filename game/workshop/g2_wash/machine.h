#pragma once
// The dirty machine: its "action" animation paused on the first frame, rendered once into a
// still picture that the wash state shows and keeps while the machine is hidden; when the
// wash is done it shows again and drives off.
#include <string>

#include "engine/render/renderer.h"
#include "engine/runtime/instance.h"

namespace wy::game {

class obj_g2_machine : public Instance {
    WY_OBJECT(obj_g2_machine, Instance)
public:
    static constexpr double max_contour_width = 650;
    static constexpr double bottom_y = 510;
    static constexpr int still_alpha_ref = 110;

    std::string name;
    int act_snd = -1;
    SpriteId static_ = -1;
    int bubles = noone;

    void create() override;
    void user_event(int n) override;
    void animation_end() override;
    void room_end() override;

    void setup();
    // The wash is done: shown, the animation runs with the engine sound.
    void drive_off();

private:
    SpriteId render_still(double s, double w, double h, double ox, double oy);
};

}  // namespace wy::game
