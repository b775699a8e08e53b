/*
 * Wraps numbers into a cyclic range, places a value within an interval, and steps a global counter
 * by means of that wrapping.
 */
#include "game/core/util/arithmetic.h"

#include "game/core/state/global_state.h"

namespace wy::game {

int wrap(int value, int highest) {
    if (highest < 0) return 0;
    long long span = static_cast<long long>(highest) + 1;
    // The remainder takes the sign of the value: -1 with highest 3 leaves -1, and adding the span
    // 4 gives 3. The wider type keeps highest + 1 from overflowing.
    long long r = value % span;
    return static_cast<int>(r < 0 ? r + span : r);
}

double lecf(double a, double b, double v) {
    if (v < a) return 0;
    if (v > b) return 1;
    // Here v equals both ends, and the division below would be 0 / 0.
    if (b == a) return 1;
    return (v - a) / (b - a);
}

void attention() { global.prevAttention = wrap(global.prevAttention + 1, 3); }

}  // namespace wy::game
