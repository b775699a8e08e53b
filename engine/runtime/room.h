#pragma once
// A room's definition: number, name, size, the instances placed in it and its creation code.
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/object_registry.h"

namespace wy {

class Instance;

struct PlacedInstance {
    ObjectIndex object = -1;
    double x = 0, y = 0;
    double depth = 0;
    std::function<void(Instance&)> creation_code;  // runs after the instance's create event
};

struct RoomDef {
    int number = -1;
    std::string name;
    int width = 1024, height = 576;
    bool persistent = false;
    std::vector<PlacedInstance> instances;
    std::function<void()> creation_code;  // runs after the placed instances are created
};

}  // namespace wy
