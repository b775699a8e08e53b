#pragma once
// Creating instances of objects that other subsystems bring, by object name.
#include <string_view>

#include "engine/runtime/instance.h"

namespace wy::game {

// An instance of the named object; null when no such object is registered.
Instance* create_by_name(std::string_view object, double x, double y, double depth);

}  // namespace wy::game
