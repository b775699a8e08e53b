#pragma once
// The pick-up challenge: items on the ground that the child taps. A regular item flies into
// its container, which completes the challenge once full; a seasonal item plays its action in
// place, and the fifth action's end wins the race.
#include <string>

#include "engine/render/renderer.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_g6_pick_up_thing : public mtObj {
    WY_OBJECT(obj_g6_pick_up_thing, mtObj)
public:
    static constexpr int click_event = 15;
    static constexpr double flight_speed = 70;

    int is_enable = 1;
    InstanceId container = noone;  // regular only
    SpriteId shadow_spr = -1;
    int draw_shadow = 1;
    int draw_on_top = 0;  // seasonal items draw again in the draw-end pass
    std::string word;     // regular: the pick word; empty for a seasonal item
    double landing_x = 0, landing_y = 0;
    // How far the hit area reaches past the picture: left, right, top, bottom.
    double widen_x = 3, widen_y = 3;

    void on_press() override;
    void user_event(int n) override;
    void step() override;
    void draw() override;
    void draw_end() override;
    void path_end() override;
    void animation_end() override;
    void destroy() override;
    bool contains(double px, double py) const override;

private:
    void click();
    void fly();
    int path_ = -1;
};

class obj_g6_pick_up_container : public Instance {
    WY_OBJECT(obj_g6_pick_up_container, Instance)
public:
    static constexpr int start_action_alarm = 0;
    static constexpr double lid_drop = 20, lid_step = 2;

    std::string challenge, word;
    SpriteId layers[5] = {-1, -1, -1, -1, -1};
    int under = 0, over = 0;  // layers drawn below the items, then above everything
    double lid_start_y = 0, lid_y = 0;
    int final = 0;
    int bricks = 0;  // bricks landed on the pallet

    void create() override;
    void step() override;
    void draw() override;
    void draw_end() override;
    void alarm_event(int n) override;
    void animation_end() override;
    // A brick has landed: the pallet shows one more.
    void add_brick();
    // The picture the flight arcs over.
    double image_height() const;
};

// Plugs the pick-up family into the race.
void plug_pick_family();

}  // namespace wy::game
