#include "game/workshop/register_workshop.h"

namespace wy::game {

// No object classes or room contents yet.
void register_workshop(GameSetup&) {}

}  // namespace wy::game
