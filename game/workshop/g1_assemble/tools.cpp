/*
 * Destroys each screwdriver instance during its own create event.
 */
#include "game/workshop/g1_assemble/tools.h"

#include "engine/runtime/runtime.h"

namespace wy::game {

void obj_g1_screwdriver::create() { rt().instance_destroy(this); }

}  // namespace wy::game
