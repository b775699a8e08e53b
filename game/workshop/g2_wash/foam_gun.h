#pragma once
// The foam gun: held by the child, it sprays foam through its cone onto the machine; once
// enough is foamed it finishes and flies off with its hose.
#include "engine/runtime/instance.h"
#include "game/core/touch/mt_obj.h"
#include "game/workshop/g2_wash/wash_support.h"

namespace wy::game {

class obj_g2_foamgun : public mtObj {
    WY_OBJECT(obj_g2_foamgun, mtObj)
public:
    static constexpr double nozzle_dx = -118, nozzle_dy = -65;
    static constexpr int hint_alarm = 0, hand_clear_alarm = 1;
    static constexpr int hint_delay = 7 * 30, hint_repeat = 9 * 30;

    bool md = false, busy = false, fin = false;
    double mdx = 0, mdy = 0;
    int soap_s = -1, soap_so = -1;
    double home_x = 0, home_y = 0;
    bool leaving = false;

    void create() override;
    void end_step() override;
    void alarm_event(int n) override;
    void on_press() override;
    // The holding finger lifted, over the tool or not (the tool may lag behind it).
    void on_release_global() override;
    void room_end() override;
    void destroy() override;  // the hose goes with it

    // Goes home at 30 px a frame unless it is there.
    void send_home();
    // Finished by the wash's setup in the first tutorial: gone the next frame.
    void leave_at_once();

private:
    void spray();
    void stop_spray();
    void show_hint();
    void arrive_gone();

    StraightFlight flight_;
    int ps_ = -1, spray_a_ = -1, spray_b_ = -1, emitter_ = -1;
    int hose_ = noone;
};

// The foam cone at the gun's nozzle: held still it spreads, and it foams clean cells under it.
class obj_g2_foamTriangle : public Instance {
    WY_OBJECT(obj_g2_foamTriangle, Instance)
public:
    static constexpr double angle = 345;

    void create() override;
    void step() override;
};

}  // namespace wy::game
