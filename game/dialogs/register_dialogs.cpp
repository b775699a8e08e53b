#include "game/dialogs/register_dialogs.h"

#include "game/dialogs/dialog_package.h"

namespace wy::game {

// No object classes or room contents yet; the start room brings up the package controller.
void register_dialogs(GameSetup& setup) { setup.hooks().package_init = &init; }

}  // namespace wy::game
