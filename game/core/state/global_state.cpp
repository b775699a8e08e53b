#include "game/core/state/global_state.h"

namespace wy::game {

GlobalState global;

}  // namespace wy::game
