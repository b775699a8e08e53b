#pragma once
// A promoted app's button: behind the parental gate it starts the app when it is installed
// or opens its store page, then returns the game to the house map.
#include <string>

#include "engine/render/renderer.h"

#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_btn_goto_app : public obj_btn {
    WY_OBJECT(obj_btn_goto_app, obj_btn)
public:
    static constexpr int load_icon_event = 0;
    static constexpr int open_app_event = 14;

    std::string bundle;
    int download = 0;    // 1 when installed
    int click_wait = 0;  // in the comic: a press waits here for the next step
    SpriteId spr_shadow = -1, spr_play = -1, spr_mask = -1;

    void user_event(int n) override;
    void on_press() override;
    void step() override;
    void click() override;
    void draw() override;
    void clean_up() override;

    void load_icon();
    void open_app();
};

}  // namespace wy::game
