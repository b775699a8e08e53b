/*
 * Gives a button the empty sprite, so it takes taps without a picture of its own, and opens the
 * comic.
 */
#include "game/menus/comics/obj_comics_enter.h"

#include "engine/runtime/runtime.h"
#include "game/core/room_change.h"
#include "game/core/state/room_table.h"

namespace wy::game {

void obj_comics_enter::create() {
    obj_btn::create();
    sprite_index = rt().renderer().sprite_find("spr_btnEmpty");
}

void obj_comics_enter::click() { room_goto_f(rm_comics); }

}  // namespace wy::game
