#pragma once
// The next-house card: the offered house as it looks when finished, in a frame, with a pulsing
// play sign. It flies from the button to the middle while it grows and says the house's name
// (after a parade it stands there at once and speaks a second later). A tap goes to the house,
// fetching its pack first when missing; Back or a tap beside it puts the button back.
#include "engine/render/renderer.h"
#include "game/core/packs/download/pack_clients.h"
#include "game/core/touch/mt_obj.h"
#include "game/menus/common/pulse.h"

namespace wy::game {

class obj_btn_next_prev : public mtObj, public NextHouseCard {
    WY_OBJECT(obj_btn_next_prev, mtObj)
public:
    static constexpr int close_event = 0;
    static constexpr int go_event = 1;
    static constexpr int voice_alarm = 0;
    static constexpr int voice_delay = 30;
    static constexpr double centre_x = 512, centre_y = 288;
    static constexpr double travel_speed = 50;
    static constexpr double grow_x = 0.1, grow_y = 0.08;

    int target_house = -1;
    double min_width = 0, min_height = 0;
    double norm_scale_x = 0.92, norm_scale_y = 0.92;
    double min_scale_x = 0.92, min_scale_y = 0.92;
    int block = noone;
    int voice = noone;
    int init_ = 0;
    int md = 0;
    Pulse pulse = play_sign_pulse();
    SpriteId picture = -1;  // composed, owned

    void create() override;
    void step() override;
    void draw() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void on_press() override;
    void on_release() override;
    void on_back_key() override;
    void clean_up() override;
    void destroy() override;

private:
    void compose();
    void say_name();
    void go();
    void close();
    bool travelling_ = false;
};

}  // namespace wy::game
