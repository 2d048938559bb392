/*
 * Checks Hull on intervals, where one with lo above hi counts as empty and drops out, and checks
 * the b intervals that ModesFor gives each bracket mode and their union from BsOfModes.
 */
#include "model/interval.h"

#include <gtest/gtest.h>

#include <ostream>
#include <span>

#include "model/mode_sweep.h"

namespace dudedur {

// Defined in namespace dudedur so gtest finds it by argument-dependent lookup and prints intervals
// as {lo, hi}.
void PrintTo(const Interval& interval, std::ostream* out) {
    *out << "{" << interval.lo << ", " << interval.hi << "}";
}

namespace {

TEST(Interval, HullOfAnEmptyIntervalIsTheOther) {
    const struct {
        Interval x, y, hull;
    } cases[] = {
        {kNothing, {5, 10}, {5, 10}}, {{5, 10}, kNothing, {5, 10}}, {{40, 3}, {5, 10}, {5, 10}},
        {{-7, -9}, {5, 10}, {5, 10}}, {{5, 10}, {20, 30}, {5, 30}}, {{20, 30}, {5, 10}, {5, 30}},
        {{0, 100}, {3, 4}, {0, 100}},
    };
    // Two non-empty intervals give the smallest lo and the largest hi, even with a gap between
    // them: {5, 10} and {20, 30} give {5, 30}.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.x) + " and " + ::testing::PrintToString(c.y));
        EXPECT_EQ(Hull(c.x, c.y), c.hull);
    }
    EXPECT_TRUE(Hull(kNothing, kNothing).empty());
}

// With 0 and 1 skipped no mode tries a b below 2, and neither does their union.
TEST(Interval, BracketModesTryOnlyTheirOwnB) {
    GenerationOptions options;
    options.addition = options.subtraction = true;
    options.threeArguments = options.brackets = options.skipZeroAndOne = true;
    options.addRange = 10;
    sweep_detail::ModeSweep modes[2];
    // (2 + b) - c tries b from 2 to 8, 2 + (b - c) from 2 to 10.
    ASSERT_EQ(sweep_detail::ModesFor(options, 2, {kOpAdd, kOpSub}, modes), 2u);
    EXPECT_EQ(modes[0].bs(), (Interval{2, 8}));
    EXPECT_EQ(modes[1].bs(), (Interval{2, 10}));
    // The union of {2, 8} and {2, 10} is {2, 10}.
    EXPECT_EQ(sweep_detail::BsOfModes(std::span<const sweep_detail::ModeSweep, 2>(modes)),
              (Interval{2, 10}));
}

}  // namespace
}  // namespace dudedur
