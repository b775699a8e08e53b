#pragma once
// The core's entry point: registers the core's object classes and adds its share of the rooms.
// The composition root enters it after the services.
#include "game/core/setup/game_setup.h"

namespace wy::game {

void register_core(GameSetup& setup);

}  // namespace wy::game
