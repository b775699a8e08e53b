#pragma once
// The race vehicle: drives in from the left, rides with the camera, idles at the stops, speaks
// the challenges' voice hints, and after a won race drives off the track (regular race) or
// calls the pit-stop button (seasonal race).
#include <string>

#include "engine/runtime/instance.h"
#include "game/content/content_tables.h"

namespace wy::game {

class obj_g6_machine : public Instance {
    WY_OBJECT(obj_g6_machine, Instance)
public:
    static constexpr int race_won_event = 1;
    static constexpr int play_hint_voice_event = 2;
    static constexpr double path_speed_px = 80;  // at 20 %: 16 px a frame

    std::string name_;
    std::string animation;
    AnimDimRow dm;
    int engine_snd = -1;

    double size() const { return 0.6 * dm.contour_scale; }
    // From the camera's left edge to the vehicle's origin while it rides along.
    double riding_offset() const { return dm.dim.width * dm.contour_scale * 0.31 + 70; }

    void create() override;
    void end_step() override;
    void path_end() override;
    void user_event(int n) override;
    void destroy() override;

    // The drive and idle animation, each with its engine loop.
    void drive();
    void idle();

private:
    void race_won();
    void play_hint_voice();
    void start_path(double to_x);
    void swap_engine(int sound, double gain);
    int path_ = -1;
};

}  // namespace wy::game
