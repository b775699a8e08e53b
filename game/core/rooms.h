#pragma once
// The core's share of the rooms: the race room's width and what the start room holds.
#include "game/core/setup/game_setup.h"

namespace wy::game {

void add_core_rooms(GameSetup& setup);

}  // namespace wy::game
