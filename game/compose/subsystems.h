#pragma once
// The composition root: every subsystem of the game, the core among them, in the order the Game
// enters them. The executable and the whole-game tests put this list into GameOptions.
#include <string_view>
#include <vector>

#include "game/core/setup/game_setup.h"

namespace wy::game {

const std::vector<Subsystem>& all_subsystems();
// The list without the named subsystem, for games built with one left out.
std::vector<Subsystem> all_subsystems_but(std::string_view name);

}  // namespace wy::game
