#include "game/services/package_controller.h"

#include "engine/runtime/runtime.h"
#include "game/core/game.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"

namespace wy::game {

void obj_QIB_andr::create() { persistent = true; }

// The house menu hands over to the album or the next-house card after a parade.
void obj_QIB_andr::room_start() {
    if (rt().room() == rm_menu) Game::current().hooks().house_menu_entered();
}

void obj_QIB_andr::room_end() { global.room_pre = rt().room(); }

}  // namespace wy::game
