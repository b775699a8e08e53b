#pragma once
// The close button of the gate, cards and dialogs: its click fires its callback pair. With
// with_timer, and when it was made while the exit screen or the comic was up, it counts down
// 60 frames showing the digits 2 and 1 and takes no touch until the count has run out.
#include "game/core/touch/obj_btn.h"

namespace wy::game {

// The collection card, whose frame count since it opened the close button reports.
class AnalyticsTimer {
public:
    virtual ~AnalyticsTimer() = default;
    int analytics_timer = 0;
};

class obj_btn_close : public obj_btn {
    WY_OBJECT(obj_btn_close, obj_btn)
public:
    static constexpr int countdown_frames = 60;
    static constexpr int digit_frames = 30;

    int cb_obj = noone, cb_ind = -1;
    bool with_timer = false;
    int timer = 0;  // frames left of the countdown

    void create() override;
    void on_press() override;
    void step() override;
    void draw() override;
    void click() override;

private:
    // Counting down with the digits shown: no touch.
    bool locked() const;
    void report_collection_exit() const;
};

}  // namespace wy::game
