#pragma once
// The entry point of the language screen and its download dialog: registers the folder's object
// classes and adds what its rooms hold. The composition root (game/compose) calls it.
#include "game/core/setup/game_setup.h"

namespace wy::game {

void register_languages(GameSetup& setup);

}  // namespace wy::game
