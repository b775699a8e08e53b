#pragma once
// The A/B card: the house to play next as a sketch in a frame; it says the house's name and,
// in room 1, starts the house a second after the line ends. Closing a parade, it waits for a
// tap instead.
#include "engine/render/renderer.h"
#include "game/core/packs/download/pack_clients.h"
#include "game/core/touch/mt_obj.h"
#include "game/menus/common/pulse.h"

namespace wy::game {

class obj_menu_map_blur_next_prev : public mtObj, public NextHouseCard {
    WY_OBJECT(obj_menu_map_blur_next_prev, mtObj)
public:
    static constexpr int voice_ended_event = 1;
    static constexpr int start_alarm = 0;
    static constexpr int arrival_alarm = 1;
    static constexpr int start_delay = 30;
    static constexpr double centre_x = 512, centre_y = 288;
    static constexpr double travel_speed = 50;
    static constexpr double scale = 0.92;
    static constexpr double play_below = 100;

    int target_house = -1;
    int block = noone;
    int voice = noone;
    SpriteId spr_house = -4;
    int md = 0;
    Pulse pulse = play_sign_pulse();

    void create() override;
    void step() override;
    void draw() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void on_press() override;
    void on_release() override;
    void destroy() override;

    // Starts the house at global.next_stage, fetching its pack first when missing.
    void start_house();

private:
    void arrived();
    bool travelling_ = true;
};

}  // namespace wy::game
