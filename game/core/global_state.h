#pragma once
// The global game state, read and written by every subsystem as global.<name>. One Game owns
// it at a time: a new Game resets it to its defaults.
#include "engine/core/value.h"

namespace wy::game {

struct GlobalState {};

extern GlobalState global;

}  // namespace wy::game
