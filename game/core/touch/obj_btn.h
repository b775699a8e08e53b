#pragma once
// The push button: a press plays the click and a shrink-and-back bounce of 8 frames, then the
// button's action, click (user event 15), runs. While any button bounces, no button takes a
// press. At room start the button moves vertically into the part of the room the display shows.
#include "game/core/touch/mt_obj.h"

namespace wy::game {

constexpr int click_event = 15;

class obj_btn : public mtObj {
    WY_OBJECT(obj_btn, mtObj)
public:
    static constexpr int bounce_frames = 8;
    static constexpr double shrink_pixels = 8;

    bool down = false;      // the bounce runs: the sign that a button is busy
    bool adaptive = true;   // at room start, map y into the visible view
    bool relative = false;  // without adaptive: move y by the margin toward the centre
    double orgScl = 1;      // horizontal scale when the press came
    double ysign = 1;       // the vertical scale is the horizontal one times this
    double downScale = 1;
    double dstep = 0;
    int cycles = bounce_frames;

    // True while any button bounces.
    static bool any_down();

    void create() override;
    void on_press() override;
    void step() override;
    void room_start() override;
    void draw() override;
    void user_event(int n) override;
    // The button's action; the base button has none.
    virtual void click() {}

private:
    void bounce();
};

}  // namespace wy::game
