#pragma once
// Caps on what one pack may put on the device.
#include <cstdint>

namespace wy::packs {

struct UnpackLimits {
    std::int64_t max_entry_bytes = 256LL << 20;
    std::int64_t max_total_bytes = 1LL << 30;
    std::int64_t max_entries = 20'000;
};

}  // namespace wy::packs
