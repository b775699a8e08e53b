#include "game/menus/register_menus.h"

namespace wy::game {

// No object classes or room contents yet.
void register_menus(GameSetup&) {}

}  // namespace wy::game
