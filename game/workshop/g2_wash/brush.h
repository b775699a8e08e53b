#pragma once
// The roller brush: called in once the machine is mostly foamed, rolled to the right to scrub
// the dirt into foam and back to spread it; then it goes home, reports and leaves.
#include "game/core/touch/mt_obj.h"
#include "game/workshop/g2_wash/wash_support.h"

namespace wy::game {

class obj_g2_bubleholder;

class obj_g2_brush : public mtObj {
    WY_OBJECT(obj_g2_brush, mtObj)
public:
    static constexpr double minx = 130, maxx = 880;
    static constexpr int hint_alarm = 0;
    static constexpr int hint_delay = 7 * 30, hint_repeat = 9 * 30, first_stage_hint = 10;

    bool md = false;
    double mdx = 0;
    bool busy = true, move_in = false, move_out = false;
    int mcnt = 2;
    int stage = 0;
    bool ht = false;
    int rotate_s = -1, rotate_so = -1;
    bool ga_p = true;
    bool rolling = false;  // its frames run
    double home_x = 0, home_y = 0;

    void create() override;
    void end_step() override;
    void alarm_event(int n) override;
    void on_press() override;
    // The holding finger lifted, over the tool or not (the tool may lag behind it).
    void on_release_global() override;
    void room_end() override;

    void bring_in();
    // Called in by the foam gun's finish: the loops, touch, frames and hint timer.
    void start_rolling();
    // The end of a flight, also run by the wash state to end the passes.
    void flight_end();
    bool flying() const { return flight_.active; }

private:
    // Where the brush at `bx` reaches on the soap grid: its travel stops short of a wide
    // machine's edge columns, so each end of the travel reaches that edge of the grid.
    double reach(double bx, const obj_g2_bubleholder& wash) const;

    StraightFlight flight_;
};

}  // namespace wy::game
