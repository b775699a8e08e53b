#pragma once
// The house menu's background: its picture, the house as built so far in the middle, the grass
// in front, and a press on the house that opens its preview. Elsewhere it only draws itself.
#include "engine/render/renderer.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_menu_background : public mtObj {
    WY_OBJECT(obj_menu_background, mtObj)
public:
    static constexpr int load_state_event = 0;
    // Where the state picture is drawn, and where a press opens the preview.
    static constexpr double state_left = 323, state_top = 252, state_right = 709,
                            state_bottom = 554;
    static constexpr double tap_left = 325, tap_top = 272, tap_right = 710, tap_bottom = 544;

    SpriteId spr_full_state = -1;  // owned

    void create() override;
    void draw() override;
    void on_press() override;
    void room_end() override;
    void clean_up() override;
    void user_event(int n) override;

    void load_state();
};

}  // namespace wy::game
