#pragma once
// Helpers over lists of values. None of them reads outside the list.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace wy::game {

// The value at a fractional position: the element at the whole part, interpolated toward the
// next one by the fraction. Positions outside the list are taken at its nearest end; an empty
// list gives 0.
inline double array_lval(const std::vector<double>& values, double position) {
    if (values.empty()) return 0;
    double last = static_cast<double>(values.size() - 1);
    double p = std::isnan(position) ? 0 : std::clamp(position, 0.0, last);
    auto i = static_cast<std::size_t>(std::floor(p));
    if (i + 1 >= values.size()) return values.back();
    double t = p - static_cast<double>(i);
    return values[i] + (values[i + 1] - values[i]) * t;
}

// The elements, in order, that equal none of the values; nothing when none is left. Without
// values, the list itself.
template <class T, class... Removed>
std::optional<std::vector<T>> array_remVals(const std::vector<T>& values,
                                            const Removed&... removed) {
    if constexpr (sizeof...(removed) == 0) {
        return values;
    } else {
        std::vector<T> kept;
        for (const T& v : values) {
            if (!((v == removed) || ...)) kept.push_back(v);
        }
        if (kept.empty()) return std::nullopt;
        return kept;
    }
}

// One list holding the elements of all the lists in order.
template <class T, class... More>
std::vector<T> array_merge(const std::vector<T>& first, const More&... more) {
    std::vector<T> out = first;
    (out.insert(out.end(), more.begin(), more.end()), ...);
    return out;
}

// The first index holding the value, or -1.
template <class T, class V>
int array_find(const std::vector<T>& values, const V& value) {
    auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

// The value at the fraction frac(t) of the way along the list, linear between neighbours;
// closed, the span after the last element leads back to the first. An empty list gives 0.
inline double array_lerp(const std::vector<double>& values, double t, bool closed) {
    if (values.empty()) return 0;
    double f = std::isfinite(t) ? t - std::floor(t) : 0;
    std::size_t n = values.size();
    double spans = static_cast<double>(closed ? n : n - 1);
    double p = f * spans;
    auto i = std::min(static_cast<std::size_t>(std::floor(p)), n - 1);
    std::size_t next = i + 1 < n ? i + 1 : (closed ? 0 : i);
    return values[i] + (values[next] - values[i]) * (p - static_cast<double>(i));
}

// The index of the element nearest to the value (the first on ties), or -1 for an empty list.
inline int array_near(double value, const std::vector<double>& values) {
    int best = -1;
    double best_distance = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        double d = std::abs(values[i] - value);
        if (best < 0 || d < best_distance) {
            best = static_cast<int>(i);
            best_distance = d;
        }
    }
    return best;
}

}  // namespace wy::game
