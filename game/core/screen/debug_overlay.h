#pragma once
// The fitting debug overlay: with the developer switch (--dev), screen fitting shows a line of
// figures over the shown frame's top-left corner (frame, instances, view and port size,
// margin). One overlay lives for the whole run; without the switch none is made.
#include "engine/runtime/instance.h"

namespace wy::game {

class obj_debug_overlay : public Instance {
    WY_OBJECT(obj_debug_overlay, Instance)
public:
    // Drawn after everything; its depth lies below every other, so that layers placed above
    // the topmost visible instance never take it into account.
    static constexpr double overlay_depth = 1e9;

    void create() override;
    void draw() override {}
    void post_draw() override;
};

// Makes the overlay when the developer switch is on and none exists yet.
void show_debug_overlay();

}  // namespace wy::game
