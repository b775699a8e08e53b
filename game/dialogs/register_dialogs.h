#pragma once
// The entry point of the dialog kit and the parent corner: registers the folder's object classes
// and adds what its rooms hold. The composition root (game/compose) calls it.
#include "game/core/setup/game_setup.h"

namespace wy::game {

void register_dialogs(GameSetup& setup);

}  // namespace wy::game
