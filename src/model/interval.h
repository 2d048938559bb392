// Inclusive intervals of candidate values, as the sweep narrows them.
#pragma once

#include <algorithm>
#include <cstdint>

namespace dudedur {

// An inclusive interval; empty when lo > hi. 64-bit, so that bounds derived from ranges near
// the 32-bit limits cannot overflow.
struct Interval {
    int64_t lo;
    int64_t hi;

    constexpr bool empty() const { return lo > hi; }
    friend constexpr bool operator==(const Interval&, const Interval&) = default;
};

inline constexpr int64_t kUnbounded = int64_t{1} << 40;
inline constexpr Interval kAnything{-kUnbounded, kUnbounded};
inline constexpr Interval kNothing{1, 0};

// The values in both; empty when either is.
constexpr Interval Intersect(Interval x, Interval y) {
    return {std::max(x.lo, y.lo), std::min(x.hi, y.hi)};
}

// The smallest interval that holds both. An empty interval adds nothing, whatever its bounds.
constexpr Interval Hull(Interval x, Interval y) {
    if (x.empty()) return y;
    if (y.empty()) return x;
    return {std::min(x.lo, y.lo), std::max(x.hi, y.hi)};
}

}  // namespace dudedur
