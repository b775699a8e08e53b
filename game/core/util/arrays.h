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

}  // namespace wy::game
