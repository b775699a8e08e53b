#pragma once
// The win screen's end animation: at its frame 27 the stage finishes, on Android after an
// interstitial when one is ready and allowed.
#include "engine/runtime/instance.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_win_end : public Instance, public BackKeyTarget {
    WY_OBJECT(obj_win_end, Instance)
public:
    static constexpr int resume_event = 1;
    static constexpr int safety_alarm = 0;
    static constexpr int point_frame = 27;
    static constexpr int snd_end = 623;
    static constexpr int safety_frames = 10 * 30;
    static constexpr int reload_frames = 2 * 30;

    bool ps = false;  // the frame-27 point has been handled
    int e_snd = -1;

    void create() override;
    void step() override;
    void alarm_event(int n) override;
    void animation_end() override;
    void user_event(int n) override;
    void clean_up() override;

    // The animation and its sound go on and the stage finishes.
    void resume();

private:
    void reach_point();
    int frames_ = 0;        // counted, so the point comes even without the animation
    bool waiting_ = false;  // for the interstitial's close
    bool resumed_ = false;
    int sprite_ = -1;
};

}  // namespace wy::game
