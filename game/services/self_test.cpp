/*
 * Writes the self-test's begin and end markers in one log call.
 */
#include "game/services/self_test.h"

#include "game/core/util/dlog.h"

namespace wy::game {

void s_test() { dlog("BEGIN TEST:", "END TEST"); }

}  // namespace wy::game
