#include "engine/files/stored_number.h"

#include <algorithm>
#include <cmath>

namespace wy::files {

int stored_int(double value, int lo, int hi, int fallback) {
    if (!std::isfinite(value)) return fallback;
    // Clamped as a double first: only then is the cast defined.
    return static_cast<int>(std::clamp(std::trunc(value), double(lo), double(hi)));
}

}  // namespace wy::files
