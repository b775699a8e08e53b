#pragma once
// The chain from the room to the shown frame: view 0 maps part of the room onto its port on the
// application surface, and the application surface is shown on the display scaled to fit,
// keeping its shape (letterboxed), centred.
#include "engine/render/placement.h"
#include "engine/render/renderer.h"

namespace wy {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

// Where a picture of src_w x src_h goes inside dst_w x dst_h, scaled to fit and centred.
Box letterbox(double src_w, double src_h, double dst_w, double dst_h);

Point surface_from_room(const View& view, Point room);
Point room_from_surface(const View& view, Point surface);

// A point on the display, in display pixels, back to the room.
Point room_from_display(const View& view, int surface_w, int surface_h, int display_w,
                        int display_h, Point display);

}  // namespace wy
