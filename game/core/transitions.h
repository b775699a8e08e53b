#pragma once
// The two room-change transitions. Each is created in the old room around a snapshot of the
// screen, stays invisible until the old room ends, plays over the new room and then removes
// itself, freeing the snapshot.
#include "engine/render/renderer.h"
#include "engine/runtime/instance.h"

namespace wy::game {

// Fades the old picture out over the new room: opacity 0.85, 0.70, ... 0.10 over six drawn
// frames, then 0 and gone on the seventh. Drawn above everything else.
class obj_scTrans_f : public Instance {
    WY_OBJECT(obj_scTrans_f, Instance)
public:
    static constexpr double step = 0.15;
    double pos = 1;  // opacity of the snapshot

    void create() override;
    void room_end() override;
    void draw_end() override;
    void clean_up() override;
    void draw() override {}
};

// Slides the old picture out to the left while the new room follows from the right, W/20 a
// frame for 20 frames, W being the width of the view's port.
class obj_scTrans_s : public Instance {
    WY_OBJECT(obj_scTrans_s, Instance)
public:
    static constexpr double step = 0.05;
    double pos = 1;  // share of the way still to go

    void create() override;
    void room_end() override;
    void post_draw() override;
    void clean_up() override;
    void draw() override {}
};

// An opaque copy of the application surface as a sprite, origin at its centre or its top
// left; -1 when there is no surface. The caller frees it.
SpriteId screen_snapshot(bool centred);

// Create the transition with a snapshot of the application surface; nothing when there is
// no application surface.
void start_fade();
void start_slide();

}  // namespace wy::game
