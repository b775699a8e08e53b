#pragma once
// Scripts by index, for objects whose events run scripts stored in their fields. A script
// runs as an instance (self). Indices are never reused within a run.
#include <functional>

#include "engine/runtime/instance.h"

namespace wy::game {

using Script = std::function<void(Instance& self)>;

// Adds a script and answers its index (0 and up).
int script_add(Script script);
bool script_exists(int index);
// Runs the script as self; false (and nothing runs) when no such script exists.
bool script_execute(int index, Instance& self);
// Forgets every script (between games).
void scripts_clear();

}  // namespace wy::game
