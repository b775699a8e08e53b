#include "game/dialogs/register_dialogs.h"

namespace wy::game {

// No object classes or room contents yet.
void register_dialogs(GameSetup&) {}

}  // namespace wy::game
