#pragma once
// The water column: it flies in once the brush is done, is swept to the right to rinse the
// foam off and back to rinse the rest, then goes home and ends the wash.
#include "game/core/touch/mt_obj.h"
#include "game/workshop/g2_wash/wash_support.h"

namespace wy::game {

class obj_g2_water_figater : public mtObj {
    WY_OBJECT(obj_g2_water_figater, mtObj)
public:
    static constexpr double minx = 130, maxx = 880, home = -120, arrive_x = 160;
    static constexpr int start_alarm = 0, hint_alarm = 1;
    static constexpr int hint_repeat = 9 * 30;
    static constexpr double plain_gain = 0.3;

    bool md = false;
    double mdx = 0;
    bool move_in = false, move_out = false;
    int stage = 0;
    bool ht = false;
    int wsnd = -1, wosnd = -1;
    bool ga_p = true;
    bool first_tutor = false;
    bool tutor_path = false;
    bool running = false;  // its animation runs

    void create() override;
    void end_step() override;
    void alarm_event(int n) override;
    void on_press() override;
    // The holding finger lifted, over the tool or not (the tool may lag behind it).
    void on_release_global() override;
    void room_end() override;

    // The first-tutorial hint carries the column to the hand's target x plus 50.
    void start_hint_flight(double hand_target_x);

private:
    void flight_end();
    void show_hint();

    StraightFlight flight_;
};

}  // namespace wy::game
