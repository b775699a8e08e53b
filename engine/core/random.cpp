/*
 * Turns draws from the one shared engine_ into ranged numbers and picks. The early returns for
 * empty ranges draw nothing, so they leave the sequence where it was.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <numeric>

namespace wy {

double Random::random(double n) {
    if (n <= 0) return 0;
    return std::uniform_real_distribution<double>(0.0, n)(engine_);
}

double Random::random_range(double a, double b) {
    if (a > b) std::swap(a, b);
    if (a == b) return a;
    return std::uniform_real_distribution<double>(a, b)(engine_);
}

int Random::irandom(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n)(engine_);
}

int Random::irandom_range(int a, int b) {
    if (a > b) std::swap(a, b);
    return std::uniform_int_distribution<int>(a, b)(engine_);
}

// Shuffles the whole list 0 to n-1 before cutting it, so the draws used depend on n, not k. A
// negative k gives an empty list.
std::vector<int> Random::distinct(int k, int n) {
    std::vector<int> all(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(all.begin(), all.end(), 0);
    shuffle(all);
    all.resize(static_cast<std::size_t>(std::clamp(k, 0, std::max(n, 0))));
    return all;
}

}  // namespace wy
