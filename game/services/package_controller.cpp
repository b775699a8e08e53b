#include "game/services/package_controller.h"

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"

namespace wy::game {

void obj_QIB_andr::create() {
    persistent = true;
    qib_scr_loc_text(package_texts);
}

// Before anything of the room asks for a text: a language chosen in the last room is in force.
void obj_QIB_andr::room_start() { qib_scr_loc_text(package_texts); }

void obj_QIB_andr::room_end() { global.room_pre = rt().room(); }

}  // namespace wy::game
