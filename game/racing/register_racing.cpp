#include "game/racing/register_racing.h"

namespace wy::game {

// No object classes or room contents yet.
void register_racing(GameSetup&) {}

}  // namespace wy::game
