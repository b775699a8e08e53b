#pragma once
// A promotion billboard on the house map: the current app's icon in a frame with lights drawn
// over it. A tap opens the parental gate; only a passed gate opens the app's store link.
#include <string>

#include "engine/render/renderer.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_zoppa_static : public mtObj {
    WY_OBJECT(obj_zoppa_static, mtObj)
public:
    static constexpr int assign_promo_event = 0;
    static constexpr int gate_passed = 14;

    std::string url;
    std::string bundle;
    SpriteId static_spr = -1;
    double spr_scale = 0.25;
    SpriteId spr_frame = -1, spr_lights = -1;

    void create() override;
    void user_event(int n) override;
    void on_press() override;
    void draw() override;
    void clean_up() override;

    void assign_promo();
};

}  // namespace wy::game
