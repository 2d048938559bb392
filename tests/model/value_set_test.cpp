/*
 * Checks ValueSet against a plain value-by-value model. Range clips an interval to 0..127, and
 * Contains, Count, empty and Lowest must agree with that clip. ForEach must visit members in
 * ascending order and return false once its callback does. The & and | operators must match ranges
 * built directly.
 */
#include "model/value_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dudedur {
namespace {

// Intervals across the two words and past both ends, against membership value by value.
TEST(ValueSet, RangeHoldsTheIntervalWithinZeroTo127) {
    // {7, 3} has lo above hi and must give an empty set. {63, 63}, {64, 64} and {63, 64} sit at
    // and across the step from 63 to 64. {-5, -1} and {128, 200} lie wholly outside the range.
    const Interval intervals[] = {kNothing, {7, 3},     {0, 0},    {63, 63},   {64, 64},
                                  {63, 64}, {0, 63},    {64, 127}, {0, 127},   {5, 100},
                                  {-10, 2}, {120, 500}, {-5, -1},  {128, 200}, {2, 98}};
    for (const Interval values : intervals) {
        SCOPED_TRACE("{" + std::to_string(values.lo) + ", " + std::to_string(values.hi) + "}");
        const ValueSet set = ValueSet::Range(values);
        int32_t expectedCount = 0;
        // Sweeping from -3 to 131 also probes values just outside 0..127, which Contains must
        // reject.
        for (int64_t v = -3; v <= 131; ++v) {
            const bool inside = v >= values.lo && v <= values.hi && v >= 0 && v <= 127;
            expectedCount += inside ? 1 : 0;
            ASSERT_EQ(set.Contains(v), inside) << v;
        }
        EXPECT_EQ(set.Count(), expectedCount);
        EXPECT_EQ(set.empty(), expectedCount == 0);
        if (expectedCount > 0) {
            // The lowest member is lo raised to 0 when negative: {-10, 2} gives 0, and {5, 100}
            // gives 5.
            EXPECT_EQ(set.Lowest(), std::max<int64_t>(values.lo, 0));
        }
    }
}

TEST(ValueSet, ForEachGoesUpAndStopsWhenAsked) {
    ValueSet set;
    for (int32_t v : {100, 3, 64, 63, 0, 127}) set.Insert(v);
    std::vector<int32_t> all;
    EXPECT_TRUE(set.ForEach([&](int32_t v) {
        all.push_back(v);
        return true;
    }));
    EXPECT_EQ(all, (std::vector<int32_t>{0, 3, 63, 64, 100, 127}));
    std::vector<int32_t> some;
    EXPECT_FALSE(set.ForEach([&](int32_t v) {
        some.push_back(v);
        // The callback returns false for 63 itself, so 63 is recorded but 64 is never visited.
        return v < 63;
    }));
    EXPECT_EQ(some, (std::vector<int32_t>{0, 3, 63}));
    // Stopping a walk early leaves the set as it was.
    EXPECT_EQ(set.Lowest(), 0);
    EXPECT_EQ(set.Count(), 6);
}

TEST(ValueSet, IntersectionAndUnion) {
    const ValueSet low = ValueSet::Range({0, 70});
    const ValueSet high = ValueSet::Range({60, 127});
    EXPECT_EQ(low & high, ValueSet::Range({60, 70}));
    EXPECT_EQ(low | high, ValueSet::Range({0, 127}));
    ValueSet narrowed = high;
    narrowed &= ValueSet::Range({100, 101});
    EXPECT_EQ(narrowed.Count(), 2);
    EXPECT_EQ(narrowed.Lowest(), 100);
    // The ranges 0..9 and 10..20 touch but share no value, so their intersection is empty.
    EXPECT_TRUE((ValueSet::Range({0, 9}) & ValueSet::Range({10, 20})).empty());
}

}  // namespace
}  // namespace dudedur
