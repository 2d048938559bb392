// A set of argument values from 0 to 127, one bit each: the values of c that a cell of the
// catalogue keeps. Filters narrow it with plain bit operations, and its size is a population
// count, so a cell of a hundred candidates is counted without looking at them one by one.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "model/interval.h"

namespace dudedur {

class ValueSet {
  public:
    static constexpr int32_t kLargest = 127;

    constexpr ValueSet() = default;

    // The values of the interval that lie in 0 to kLargest.
    static constexpr ValueSet Range(Interval values) {
        const Interval clipped = Intersect(values, {0, kLargest});
        ValueSet set;
        if (clipped.empty()) return set;
        for (int w = 0; w < 2; ++w) {
            const int64_t lo = std::max<int64_t>(clipped.lo - 64 * w, 0);
            const int64_t hi = std::min<int64_t>(clipped.hi - 64 * w, 63);
            if (lo > hi) continue;
            const uint64_t upTo = hi == 63 ? ~uint64_t{0} : (uint64_t{1} << (hi + 1)) - 1;
            set.words_[w] = upTo & ~((uint64_t{1} << lo) - 1);
        }
        return set;
    }

    constexpr bool empty() const { return (words_[0] | words_[1]) == 0; }
    constexpr bool Contains(int64_t value) const {
        return value >= 0 && value <= kLargest && ((words_[value >> 6] >> (value & 63)) & 1u);
    }
    constexpr void Insert(int64_t value) { words_[value >> 6] |= uint64_t{1} << (value & 63); }

    constexpr int32_t Count() const { return BitCount(words_[0]) + BitCount(words_[1]); }
    // The smallest value; the set must not be empty.
    constexpr int32_t Lowest() const {
        return words_[0] != 0 ? std::countr_zero(words_[0]) : 64 + std::countr_zero(words_[1]);
    }

    // Calls `visit(value)` for each value in ascending order while it returns true; returns
    // whether it went through them all.
    template <typename Visit>
    constexpr bool ForEach(Visit&& visit) const {
        for (int w = 0; w < 2; ++w) {
            for (uint64_t bits = words_[w]; bits != 0; bits &= bits - 1) {
                if (!visit(static_cast<int32_t>(64 * w + std::countr_zero(bits)))) return false;
            }
        }
        return true;
    }

    constexpr ValueSet& operator&=(const ValueSet& other) {
        words_[0] &= other.words_[0];
        words_[1] &= other.words_[1];
        return *this;
    }
    friend constexpr ValueSet operator&(ValueSet x, const ValueSet& y) { return x &= y; }
    friend constexpr ValueSet operator|(ValueSet x, const ValueSet& y) {
        x.words_[0] |= y.words_[0];
        x.words_[1] |= y.words_[1];
        return x;
    }
    friend constexpr bool operator==(const ValueSet&, const ValueSet&) = default;

  private:
    // Written out rather than std::popcount, which becomes a library call where the processor's
    // population count instruction is not enabled.
    static constexpr int32_t BitCount(uint64_t x) {
        x = x - ((x >> 1) & 0x5555555555555555u);
        x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        return static_cast<int32_t>((x * 0x0101010101010101u) >> 56);
    }

    uint64_t words_[2] = {0, 0};
};

}  // namespace dudedur
