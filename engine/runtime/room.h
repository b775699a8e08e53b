#pragma once
// A room's definition: number, name, size, the instances placed in it and its creation code.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/runtime/object_registry.h"

namespace wy {

class Instance;

struct PlacedInstance {
    ObjectIndex object = -1;
    double x = 0, y = 0;
    double depth = 0;
    std::function<void(Instance&)> creation_code;  // runs after the instance's create event
};

// The part of the room that view 0 shows when the room starts, in room units.
struct RoomView {
    double x = 0, y = 0, w = 1024, h = 576;
};

// View 0 for a room's view shown with the given shape (width over height): the room view's
// left edge and width, the height that shape gives, centred vertically on the room view's
// band, on the port of `port`. A shape that is not positive keeps the room view's height.
View fit_room_view(const RoomView& room_view, const View& port, double shape);

struct RoomDef {
    int number = -1;
    std::string name;
    int width = 1024, height = 576;
    bool persistent = false;
    RoomView view;  // the room's own view, set at every fresh start
    std::vector<PlacedInstance> instances;
    std::function<void()> creation_code;  // runs after the placed instances are created
};

}  // namespace wy
