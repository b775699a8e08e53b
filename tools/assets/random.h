#pragma once
// A small seeded generator: the same seed text gives the same numbers on every machine, so the
// asset tree comes out byte for byte the same on every build.
#include <cstdint>
#include <string_view>

namespace wy::assets {

class Random {
public:
    explicit Random(std::string_view seed) {
        state_ = 1469598103934665603ULL;  // FNV-1a of the seed text
        for (unsigned char c : seed) state_ = (state_ ^ c) * 1099511628211ULL;
    }

    std::uint64_t next() {  // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }  // [0, 1)
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

}  // namespace wy::assets
