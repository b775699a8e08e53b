#pragma once
// The simpler main menu of the A/B test groups (room 1): a blurred map with one big pulsing
// play button, which offers the house to continue with on a card that starts it by itself.
#include "game/core/touch/mt_obj.h"
#include "game/core/touch/obj_btn.h"
#include "game/menus/common/pulse.h"

namespace wy::game {

class obj_menu_map_blur : public Instance, public BackKeyTarget {
    WY_OBJECT(obj_menu_map_blur, Instance)
public:
    static constexpr int exit_alarm = 0;
    static constexpr int exit_frames = 9;  // 0.3 s

    void create() override;
    void draw() override;
    void alarm_event(int n) override;
    void on_back_key() override;
};

class obj_menu_map_blur_btn_play : public obj_btn {
    WY_OBJECT(obj_menu_map_blur_btn_play, obj_btn)
public:
    static constexpr double button_depth_above = 5;

    Pulse pulse = play_sign_pulse();

    void create() override;
    void draw() override;
    void click() override;
};

}  // namespace wy::game
