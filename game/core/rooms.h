#pragma once
// The game's 21 rooms with their sizes, placed instances and creation code.
#include "engine/runtime/runtime.h"

namespace wy::game {

void add_rooms(Runtime& rt);

}  // namespace wy::game
