#pragma once
// The comic (room 4): a short animated story with voice lines, tapped on picture by picture,
// whose last picture holds the buttons of the three promoted apps behind the parental gate.
#include "engine/render/renderer.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_comics_controller : public mtObj {
    WY_OBJECT(obj_comics_controller, mtObj)
public:
    // User events.
    static constexpr int show_app_buttons_event = 0;
    static constexpr int show_close_button_event = 1;
    static constexpr int close_event = 2;
    static constexpr int voice_ended_event = 3;
    // Alarms.
    static constexpr int voice_alarm = 0;
    static constexpr int hand_alarm = 1;
    static constexpr int hint_sound_alarm = 2;
    static constexpr int touch_alarm = 3;

    static constexpr int hint_sound = 642;
    static constexpr double close_x = 950, close_y = 120;

    int md = 0;
    int voice_counter = 3;
    SpriteId spr_background = -1, spr_background_2 = -1, spr_animation = -1;

    void create() override;
    void step() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void animation_end() override;
    void draw() override;
    void on_press() override;
    void on_release() override;
    void on_back_key() override { close(); }
    void clean_up() override;

    void show_app_buttons();
    void show_close_button();
    void close();
    void voice_ended();

private:
    void play_line(int n, int callback);
    void stop_lines();
    void make_close_button(bool countdown);
    bool gate_open() const;
};

}  // namespace wy::game
