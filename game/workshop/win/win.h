#pragma once
// The win screen that closes a stage ending in repair or wash: the win figure over the house
// card, its background (and the collection button while the collection is on), the machine's
// flight into that button, and the end animation after which the stage finishes.
#include "engine/runtime/instance.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_win : public Instance, public BackKeyTarget {
    WY_OBJECT(obj_win, Instance)
public:
    static constexpr int collection_arrived_event = 0, remove_event = 1;
    static constexpr int snd_win = 622;
    static constexpr double card_scale = 0.84;

    int block = noone;  // the modal blocker under the screen

    void create() override;
    void animation_end() override;
    void user_event(int n) override;

    void collection_arrived();

private:
    void create_end(double depth_step);
    bool end_made_ = false;
};

class obj_win_bg : public Instance {
    WY_OBJECT(obj_win_bg, Instance)
public:
    // Depth of the collection button above the win figure's.
    static constexpr double button_above_win = 2, bg_below_win = 5;
    void create() override;
    void animation_end() override;
};

// Above everything in the mini-game rooms.
inline constexpr double win_screen_depth = -1234567;

// Creates the win screen of a finished stage where the mini-games put it: x 512, raised on
// wide screens.
void create_win_screen(double depth = win_screen_depth);

// Sets the one-frame finish timer of the room's mini-game controller.
void finish_mini_game();

}  // namespace wy::game
