#pragma once
// The entry point of the services: package controller, ads and analytics: registers the folder's
// object classes and adds what its rooms hold. The composition root (game/compose) calls it.
#include "game/core/setup/game_setup.h"

namespace wy::game {

void register_services(GameSetup& setup);

}  // namespace wy::game
