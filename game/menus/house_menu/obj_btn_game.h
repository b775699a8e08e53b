#pragma once
// A stage button of the house menu: its stage picture in a frame, the play sign on the centred
// stage, the arrow over the stage to play next and a veil over the stages ahead. Held, it drags
// the carousel; tapped, it centres its stage or enters it.
#include "engine/render/renderer.h"
#include "game/core/touch/mt_obj.h"
#include "game/menus/common/pulse.h"

namespace wy::game {

class obj_menuCarousel;

class obj_btnGame : public mtObj {
    WY_OBJECT(obj_btnGame, mtObj)
public:
    static constexpr double drag_factor = 0.008;  // stages per px
    static constexpr double tap_slop = 12;        // px a tap may move
    static constexpr double veil_alpha = 0.54;

    int ind = 0;
    int active = 0;
    int current = 0;
    int lock = 0;
    int md = 0;
    int click = 0;
    double press_x = 0, press_y = 0;
    double last_x = 0;  // the finger's x at the last step
    Pulse play = play_sign_pulse();

    void create() override;
    void step() override;
    void draw() override;
    void on_press() override;
    void on_release_global() override;

    // Takes the stage picture and moves its origin toward the centre of its opaque part.
    void set_stage_picture(SpriteId picture);

private:
    obj_menuCarousel* carousel() const;
    void tap();
};

}  // namespace wy::game
