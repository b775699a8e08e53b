/*
 * Room end hands the target to load_res; the user event frees without loading anything.
 */
#include "game/core/loader.h"

#include "game/core/room_sprite_lists.h"
#include "game/core/sprites/sprite_loading.h"

namespace wy::game {

void obj_loader::room_end() { load_res(target); }

void obj_loader::user_event(int n) {
    if (n == free_room_sprites) free_loaded_resources();
}

}  // namespace wy::game
