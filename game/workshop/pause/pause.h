#pragma once
// The pause: made in a game room by game_pause, it keeps that room frozen (persistent) while
// the pause room shows a picture of it under a dark veil with the room's pause frame, and
// applies the result a pause button chose once the game room is back.
#include "engine/render/renderer.h"
#include "engine/runtime/instance.h"

namespace wy::game {

class obj_pause : public Instance {
    WY_OBJECT(obj_pause, Instance)
public:
    static constexpr int close_pause_event = 0;  // the firing button is the caller
    static constexpr double veil_alpha = 0.6;
    static constexpr int rate_us_delay = 30;  // frames
    enum Result { none = -1, restart = 1, home = 2, resume = 3 };

    int g_room = -1;
    int g_res = none;
    SpriteId scr_sprite = -1;  // the screen as the pause opened
    SpriteId b_sprite = -1;    // the game room's backdrop, shown without a snapshot

    void create() override;
    void room_start() override;
    void draw() override;
    void user_event(int n) override;
    void clean_up() override;

    // Chooses the result by the firing button and goes back to the game room.
    void close_pause(const Instance* button);

private:
    void show();
    void apply(int result);
    void go_home();

    View game_view_;
    double game_delta_h_ = 0;
};

}  // namespace wy::game
