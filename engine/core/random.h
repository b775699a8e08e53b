#pragma once
// The game's seeded random generator: every random choice of a run comes from here, so a run
// with the same seed and the same input plays the same way.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace wy {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }

    // A real in [0, n).
    double random(double n);
    // A real in [a, b).
    double random_range(double a, double b);
    // A whole number in [0, n]; 0 when n <= 0.
    int irandom(int n);
    // A whole number in [a, b], in either order.
    int irandom_range(int a, int b);

    template <class T>
    const T& choose(const std::vector<T>& options) {
        return options[static_cast<std::size_t>(irandom(static_cast<int>(options.size()) - 1))];
    }
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1],
                      items[static_cast<std::size_t>(irandom(static_cast<int>(i) - 1))]);
        }
    }
    // k distinct whole numbers of [0, n), in random order; all n when k >= n.
    std::vector<int> distinct(int k, int n);

private:
    std::mt19937_64 engine_;
};

}  // namespace wy
