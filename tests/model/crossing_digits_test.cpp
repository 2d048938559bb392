/*
 * Checks the ones-digit sets of c against a step-by-step check of each problem for crossing ten.
 * For each three-argument problem that evaluates as valid, the first step's order picks the
 * function: with the left step first, its result t goes to the left-first function; with the right
 * step first, the two operations with a and b go to the right-first function. The other tests
 * cover how KeptOnes turns a crossing set into kept digits, and how ValuesWithOnes counts values
 * within an interval.
 */
#include "model/crossing_digits.h"

#include <gtest/gtest.h>

#include "problem_text.h"

namespace dudedur {
namespace {

using testing::ProblemText;
using testing::ThreeArguments;

// The sets of ones digits of c against the crossing of each problem, step by step, for every
// pair of operations that can come first, brackets and no brackets, over arguments up to 40.
TEST(CrossingDigits, AgreeWithTheStepsOfEveryProblem) {
    const int32_t modes[] = {kBracketsNone, kBracketsLeft, kBracketsRight};
    for (int32_t op1 = kOpAdd; op1 <= kOpDiv; ++op1) {
        for (int32_t op2 = kOpAdd; op2 <= kOpDiv; ++op2) {
            for (int32_t mode : modes) {
                for (int32_t a = 0; a <= 40; ++a) {
                    for (int32_t b = 0; b <= 40; ++b) {
                        for (int32_t c = 0; c <= 40; ++c) {
                            DudedurZadanie problem = ThreeArguments(a, op1, b, op2, c, mode);
                            // Evaluate and Apply take the same range arguments of 1000, so t
                            // matches the intermediate the problem itself computed.
                            problem.Evaluate(1000, 1000);
                            if (problem.invalid) continue;
                            OnesDigits crossing = 0;
                            if (problem.LeftFirst()) {
                                const int64_t t = problem.Apply(a, b, op1, 1000, 1000);
                                crossing = CrossingOnesOfCLeftFirst(op1, a, b, op2, t);
                            } else if (op2 != kOpDiv) {
                                crossing = CrossingOnesOfCRightFirst(op1, a, op2, b);
                            } else {
                                // A right-first division is skipped, so this test makes no claim
                                // about that case.
                                continue;  // the ones digit of b : c does not follow from c's
                            }
                            // The set must hold c's ones digit exactly when some step of the
                            // problem crosses ten.
                            ASSERT_EQ(HasOnes(crossing, c), AnyStepCrossesTen(problem))
                                << ProblemText(problem);
                        }
                    }
                }
            }
        }
    }
}

TEST(CrossingDigits, KeptOnesFollowTheChoice) {
    const OnesDigits crossing = 0b0000100110;
    EXPECT_EQ(KeptOnes(crossing, true, TenCrossing::kAny), kEveryOnesDigit);
    EXPECT_EQ(KeptOnes(crossing, true, TenCrossing::kWith), crossing);
    // The expected set is the crossing set with each of its ten bits flipped.
    EXPECT_EQ(KeptOnes(crossing, true, TenCrossing::kWithout), 0b1111011001);
    for (TenCrossing choice : {TenCrossing::kAny, TenCrossing::kWithout, TenCrossing::kWith}) {
        // With the second argument false, every choice keeps every ones digit.
        EXPECT_EQ(KeptOnes(crossing, false, choice), kEveryOnesDigit);
    }
}

TEST(CrossingDigits, ValuesWithOnesCountInAnInterval) {
    const OnesDigits digitSets[] = {
        0, 1, 0b1000000000, 0b0101010101, 0b0000111000, kEveryOnesDigit};
    const Interval intervals[] = {kNothing, {7, 3},   {0, 0},   {5, 5},   {0, 9}, {3, 12},
                                  {9, 10},  {0, 100}, {17, 64}, {40, 49}, {2, 98}};
    for (OnesDigits digits : digitSets) {
        for (Interval values : intervals) {
            int64_t expected = 0;
            // Each v adds the bit of its ones digit. For digits 1 over {9, 10}, v = 9 adds 0 and v
            // = 10 adds 1, so the count is 1. {7, 3} runs no step and counts 0.
            for (int64_t v = values.lo; v <= values.hi; ++v) expected += (digits >> (v % 10)) & 1;
            EXPECT_EQ((ValueSet::Range(values) & ValuesWithOnes(digits)).Count(), expected)
                << "digits " << digits << " in {" << values.lo << ", " << values.hi << "}";
        }
    }
}

}  // namespace
}  // namespace dudedur
