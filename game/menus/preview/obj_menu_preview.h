#pragma once
// The house preview: the current house as built, large, in a rounded frame. In the house menu
// it is modal (a veil, a close button, the back key); the win screen shows one bare.
#include "engine/render/renderer.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_scr_block;

class obj_menu_preview : public Instance, public BackKeyTarget {
    WY_OBJECT(obj_menu_preview, Instance)
public:
    static constexpr int close_event = 0;
    static constexpr double default_scale = 0.92;
    static constexpr double fade_step = 0.2;

    SpriteId picture = -1;  // composed, owned
    InstanceId block = noone;
    bool fade_in = true;
    bool composed = false;

    void create() override;
    void step() override;
    void draw() override;
    void room_start() override;
    void destroy() override;
    void clean_up() override;
    void user_event(int n) override;
    void on_back_key() override;

    // The stage whose picture the preview shows.
    static int shown_stage();

private:
    void compose();
};

}  // namespace wy::game
