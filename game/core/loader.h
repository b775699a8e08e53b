#pragma once
// The loader a room change leaves in the old room: when that room ends, after its last frame
// has been drawn, it frees the sprites loaded for it and loads the target room's list. So no
// instance of the old room can draw a sprite that is already gone.
#include "engine/runtime/instance.h"

namespace wy::game {

class obj_loader : public Instance {
    WY_OBJECT(obj_loader, Instance)
public:
    static constexpr int free_room_sprites = 1;  // user event
    int target = -1;                             // the room being entered

    void room_end() override;
    void user_event(int n) override;
};

}  // namespace wy::game
