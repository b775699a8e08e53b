#pragma once
// The entry point of the mini-games: registers the folder's object classes and adds what its rooms
// hold. The composition root (game/compose) calls it.
#include "game/core/setup/game_setup.h"

namespace wy::game {

void register_workshop(GameSetup& setup);

}  // namespace wy::game
