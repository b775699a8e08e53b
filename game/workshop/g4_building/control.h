#pragma once
// The building room's controller: builds the stage's scene, plays the build voice and starts
// the scene when it ends, relays every press on the room to the layers, shows the tap hint,
// and once the scene is complete stores the progress and leads on.
#include <string>
#include <utility>
#include <vector>

#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_g4_control : public mtObj {
    WY_OBJECT(obj_g4_control, mtObj)
public:
    static constexpr int build_movie_event = 0, trigger_done_event = 1, route_next_event = 2,
                         finish_voice_done_event = 3, voice_done_event = 4;
    static constexpr int hint_alarm = 1;
    static constexpr int rest_hint_delay = 7 * 30;
    static constexpr int quick_hint_delay = 10;
    static constexpr int hint_repeat = 12 * 30;
    static constexpr int default_help = 6;

    int trig_count = 0;
    int mvs = noone;  // the build voice
    bool first_help = false;
    std::vector<std::string> mv;
    std::string d_disp;  // the build sound looked up last
    bool completed = false;

    void create() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void room_end() override;
    void on_press() override;
    // With the developer switch, space pauses and resumes the scene and every sound.
    void key_press(int key) override;
    // The whole room, and the margins a wide display shows around it.
    bool contains(double px, double py) const override;

    void build_movie();
    void trigger_done();
    void route_next();
    void finish_voice_done();
    void voice_done();

    // Arms the hint for a resting loop: 7 s, or 10 frames on a house's first stage and in the
    // tutorial.
    void arm_rest_hint();

private:
    void show_hint();
    bool dev_paused_ = false;
    std::vector<std::pair<int, double>> paused_speeds_;  // layer id, its speed before
};

obj_g4_control* g4_control();

// The build sound of the control layer's animation; while the controller exists it keeps the
// sound's name in d_disp and logs it.
int g4_build_sound(const std::string& animation);

}  // namespace wy::game
