#include "game/menus/register_menus.h"

#include "game/menus/collection/collection_store.h"

namespace wy::game {

// No object classes or room contents yet; start-up loads the collection store.
void register_menus(GameSetup& setup) { setup.hooks().collection_init = &collection_init; }

}  // namespace wy::game
