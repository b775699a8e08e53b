/*
 * A press on this button leaves for the parade room at once.
 */
#include "game/menus/parade/obj_goto_parade.h"

#include "game/core/room_change.h"
#include "game/core/state/room_table.h"

namespace wy::game {

void obj_goto_parade::click() { room_goto_f(rm_parade); }

}  // namespace wy::game
