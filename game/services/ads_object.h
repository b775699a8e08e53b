#pragma once
// The ads object, as far as the core needs it until the services are built: one instance that
// lives through every room. Banners are off, so it keeps no room free for one.
#include "engine/runtime/instance.h"

namespace wy::game {

class obj_mediation : public Instance {
    WY_OBJECT(obj_mediation, Instance)
public:
    double delta_x = 0;  // the banner's size in room units while banners show
    double delta_y = 0;

    void create() override { persistent = true; }
};

// Creates the ads object once.
void load();

}  // namespace wy::game
