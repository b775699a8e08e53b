#include "game/services/package_controller.h"

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"

namespace wy::game {

void obj_QIB_andr::create() { persistent = true; }

void obj_QIB_andr::room_end() { global.room_pre = rt().room(); }

}  // namespace wy::game
