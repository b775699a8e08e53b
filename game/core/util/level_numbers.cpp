/*
 * Shifts a game number by an offset that depends on the current house: 1 becomes 19 in house 1.
 */
#include "game/core/util/level_numbers.h"

#include "game/core/state/global_state.h"

namespace wy::game {

int get_gameN(int n) {
    if (global.house == 1) return n + 18;
    if (global.house == 2) return n + 32;
    return n;
}

void check_lvlpack() {}

}  // namespace wy::game
