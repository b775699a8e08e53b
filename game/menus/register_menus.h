#pragma once
// The entry point of the map, menus, parade and collection: registers the folder's object classes
// and adds what its rooms hold. The composition root (game/compose) calls it.
#include "game/core/setup/game_setup.h"

namespace wy::game {

void register_menus(GameSetup& setup);

}  // namespace wy::game
