#pragma once
// Measures the opaque box of the machine's animated picture in its "__setup" pose, so the
// animation can be put where the assembled contour stands.
#include "engine/runtime/instance.h"

namespace wy::game {

class obj_g_transp_sta : public Instance {
    WY_OBJECT(obj_g_transp_sta, Instance)
public:
    static constexpr int measure_event = 0;
    static constexpr int measure_alarm = 0;
    static constexpr int alpha_ref = 80;

    double bb_left = 0, bb_right = 0, bb_top = 0, bb_bot = 0;
    double width = 0, height = 0;
    bool instant = false;

    void create() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void draw() override {}

    void measure();

private:
    void take_measures();
};

}  // namespace wy::game
