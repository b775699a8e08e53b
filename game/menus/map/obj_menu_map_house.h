#pragma once
// One house on the house map: its picture for its progress, its pack and network badges, the
// press animation that leads into it, and the attention bounce that runs along the map.
#include <string>

#include "engine/render/renderer.h"

#include "game/core/packs/download/pack_clients.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

inline constexpr int seasonal_race_house = 100;
inline constexpr int coming_soon_house = 8;

class obj_menu_map_house : public mtObj, public MapHousePackState {
    WY_OBJECT(obj_menu_map_house, mtObj)
public:
    static constexpr int build_event = 0;
    static constexpr int enter_event = 1;
    static constexpr int tap_event = 2;
    static constexpr int bounce_event = 3;
    static constexpr int first_choice_event = 4;
    static constexpr double press_step = 0.12;   // 9 steps
    static constexpr double bounce_step = 0.15;  // 7 steps

    int house = noone;
    int pos = 0;  // place in the bounce chain
    int soon = 0;
    int compl_ = 0;  // finished
    SpriteId new_year = -1;
    int md = 0;
    double p = 0;       // press animation, 0 = not running
    double bl_pos = 0;  // attention bounce, 0 = not running
    double sscale = 1;

    void create() override;
    void step() override;
    void draw() override;
    void user_event(int n) override;
    void on_press() override;
    void on_release() override;
    void on_release_global() override;

    void build();
    void enter();
    void tap();
    void bounce();
    void first_choice();

private:
    void pass_bounce_on() const;
};

// The labels a house reports under when the map is left for it and when it is the first
// house ever chosen.
std::string map_exit_label(int house);
std::string first_choice_label(int house);

}  // namespace wy::game
