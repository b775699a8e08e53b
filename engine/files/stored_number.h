#pragma once
// Numbers read from files are untrusted: a hand-edited or damaged file may hold 1e300, NaN or
// -5 where a count is expected. Casting such a double to int is undefined, and a huge count
// drives a loop for ever, so every stored number passes through here before it becomes an int.
#include <climits>

namespace wy::files {

// The whole part of `value` clamped into [lo, hi]; `fallback` when it is not finite.
int stored_int(double value, int lo = INT_MIN, int hi = INT_MAX, int fallback = 0);

}  // namespace wy::files
