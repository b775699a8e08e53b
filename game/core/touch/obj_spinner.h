#pragma once
// The wait spinner: a wheel turning over everything, which goes after 15 seconds. It takes no
// touches, but swallows the back key while it is the topmost back-key candidate.
#include "engine/render/renderer.h"
#include "engine/runtime/instance.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_spinner : public Instance, public BackKeyTarget {
    WY_OBJECT(obj_spinner, Instance)
public:
    static constexpr int lifetime_frames = 15 * 30;
    static constexpr double turn_per_frame = 5;

    SpriteId cap = -1;  // drawn over the wheel, unturned

    void create() override;
    void alarm_event(int n) override;
    void draw() override;
};

}  // namespace wy::game
