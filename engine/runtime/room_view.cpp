/*
 * Fits a room's view to a display shape by changing its height.
 */
#include "engine/runtime/room.h"

#include <cmath>

namespace wy {

View fit_room_view(const RoomView& room_view, const View& port, double shape) {
    View v = port;
    v.x = room_view.x;
    v.w = room_view.w;
    v.h = shape > 0 && std::isfinite(shape) ? room_view.w / shape : room_view.h;
    // A 576-high view cut to 512 starts 32 lower.
    v.y = room_view.y + (room_view.h - v.h) / 2;
    return v;
}

}  // namespace wy
