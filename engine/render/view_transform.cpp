/*
 * Converts points between room, application surface and display. The way back from the display
 * first undoes the letterbox, then the view's port mapping.
 */
#include "engine/render/view_transform.h"

#include <algorithm>

namespace wy {

Box letterbox(double src_w, double src_h, double dst_w, double dst_h) {
    if (src_w <= 0 || src_h <= 0) return {0, 0, dst_w, dst_h};
    // The smaller ratio makes both sides fit: 1024 x 576 in 1920 x 1200 scales by 1.875 to 1920 x
    // 1080, leaving bars of 60 above and below.
    double scale = std::min(dst_w / src_w, dst_h / src_h);
    double w = src_w * scale, h = src_h * scale;
    return {(dst_w - w) / 2, (dst_h - h) / 2, w, h};
}

Point surface_from_room(const View& view, Point room) {
    // A view of zero size falls back to scale 1 to avoid dividing by zero.
    double sx = view.w != 0 ? view.port_w / view.w : 1;
    double sy = view.h != 0 ? view.port_h / view.h : 1;
    return {view.port_x + (room.x - view.x) * sx, view.port_y + (room.y - view.y) * sy};
}

Point room_from_surface(const View& view, Point surface) {
    double sx = view.port_w != 0 ? view.w / view.port_w : 1;
    double sy = view.port_h != 0 ? view.h / view.port_h : 1;
    return {view.x + (surface.x - view.port_x) * sx, view.y + (surface.y - view.port_y) * sy};
}

Point room_from_display(const View& view, int surface_w, int surface_h, int display_w,
                        int display_h, Point display) {
    Box shown = letterbox(surface_w, surface_h, display_w, display_h);
    double sx = shown.w > 0 ? surface_w / shown.w : 1;
    double sy = shown.h > 0 ? surface_h / shown.h : 1;
    // Nothing is clamped: a point on the bars lands outside the port's part of the room.
    return room_from_surface(view, {(display.x - shown.x) * sx, (display.y - shown.y) * sy});
}

}  // namespace wy
