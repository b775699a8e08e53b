#pragma once
// The parade's controller and backdrop (room 15): it lines up every machine of the finished
// house left of the screen, plays the parade music, times the balloon hints and, when the last
// machine has driven off, leads on to the house menu, the map or the A/B next-house card.
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_pd_background : public mtObj {
    WY_OBJECT(obj_pd_background, mtObj)
public:
    static constexpr int hint_alarm = 7;
    static constexpr int first_hint_frames = 30;
    static constexpr int hint_retry_frames = 5;
    static constexpr int hint_after_mark_frames = 4 * 30;
    static constexpr int hint_after_pop_frames = 5 * 30;
    static constexpr double ground_y = 496;
    static constexpr double lineup_start = -50;
    static constexpr double lineup_gap = 54;
    static constexpr double machine_scale = 0.6;
    static constexpr int music_sound = 645;
    static constexpr double music_gain = 0.6;
    static constexpr double music_gain_under_card = 0.1;

    int house = 0;
    std::vector<std::string> tran_names;
    SpriteId home_spr = -1;
    int music = -1;

    void create() override;
    void alarm_event(int n) override;
    void draw() override;
    void room_end() override;
    void clean_up() override;

    // Restarts the hint timer.
    static void rearm_hints(int frames);
    // The last machine has arrived: report and leave, or open the A/B card over the parade.
    void finish(double machine_depth);

    // The house's machines in the order of their first stage, each once.
    static std::vector<std::string> line_up(int house);

private:
    void place_machines();
    void start_music();
    void mark_hint_balloon();
};

}  // namespace wy::game
