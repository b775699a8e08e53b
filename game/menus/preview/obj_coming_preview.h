#pragma once
// The coming-soon preview: a picture announcing a house still to come, modal, freezing every
// other touchable while it shows. obj_comingSoon is the small button that would open one.
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_coming_preview : public mtObj {
    WY_OBJECT(obj_coming_preview, mtObj)
public:
    static constexpr int close_event = 0;
    static constexpr double fade_step = 0.3;

    InstanceId block = noone;
    bool fade_in = true;

    void create() override;
    void step() override;
    void draw() override;
    void destroy() override;
    void user_event(int n) override;
    void on_back_key() override;

    // The scale for the display's aspect.
    static double scale_for(double surface_ratio);

private:
    bool froze_ = false;  // it froze the screen, so its closing thaws it
};

class obj_comingSoon : public obj_btn {
    WY_OBJECT(obj_comingSoon, obj_btn)
public:
    void create() override;
    void click() override;
};

}  // namespace wy::game
