#pragma once
// One parading machine: drives from left of the screen to x 1280, carries two balloons, and
// plays its engine sound louder towards the middle of its drive.
#include <string>

#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_pd_transport : public mtObj {
    WY_OBJECT(obj_pd_transport, mtObj)
public:
    static constexpr int start_event = 0;
    static constexpr double end_x = 1280;
    static constexpr double path_speed = 80;
    static constexpr double point_speed = 10;  // 8 px a frame
    static constexpr double sound_from = -340, sound_to = 1400;
    static constexpr double sound_span = 1640;
    static constexpr double anim_speed = 0.8;

    int ind = 0;
    std::string name;
    double blx = 0, bly = 0, blx2 = 0, bly2 = 0;
    int baloon = noone, baloon2 = noone;
    int esnd = -1;
    int do_snd = 0;

    void user_event(int n) override;
    void end_step() override;
    void path_end() override;
    void on_press() override;
    void clean_up() override;

    // The engine's gain at x: from 0 at -340 up to 1 at 480, down to 0 from 1300 on.
    static double engine_gain(double x);

private:
    void start();
    void stop_engine();
    int path_ = -1;
};

}  // namespace wy::game
