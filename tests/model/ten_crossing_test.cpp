#include "model/ten_crossing.h"

#include <gtest/gtest.h>

#include "problem_text.h"

namespace dudedur {
namespace {

using testing::ProblemText;
using testing::ThreeArguments;
using testing::TwoArguments;

TEST(CrossesTen, OneStep) {
    const struct {
        int32_t x, op, y;
        bool crosses;
    } cases[] = {
        // Addition: the ones digits sum to more than 10.
        {8, kOpAdd, 5, true},
        {17, kOpAdd, 5, true},
        {9, kOpAdd, 2, true},
        {19, kOpAdd, 19, true},
        {7, kOpAdd, 3, false},
        {15, kOpAdd, 5, false},
        {25, kOpAdd, 15, false},
        {5, kOpAdd, 5, false},
        {18, kOpAdd, 2, false},
        {0, kOpAdd, 0, false},
        {40, kOpAdd, 9, false},
        // Subtraction: the ones digit of x is not 0 and smaller than that of y.
        {13, kOpSub, 5, true},
        {21, kOpSub, 5, true},
        {91, kOpSub, 19, true},
        {20, kOpSub, 5, false},
        {10, kOpSub, 2, false},
        {18, kOpSub, 5, false},
        {15, kOpSub, 5, false},
        {100, kOpSub, 1, false},
        {7, kOpSub, 0, false},
        // The other operations never cross.
        {8, kOpMul, 5, false},
        {81, kOpDiv, 9, false},
        {0, kOpNone, 9, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CrossesTen(c.op, c.x, c.y), c.crosses)
            << c.x << testing::OperationText(c.op) << c.y;
    }
}

// Every addition and subtraction step counts, in its order of evaluation and with the
// intermediate value as its operand. Where the problem's own arguments would give another
// answer, the case says so.
TEST(KeepsForCrossing, StepsInTheirOrderOfEvaluation) {
    const struct {
        DudedurZadanie problem;
        bool additive;  // has an addition or subtraction step
        bool crosses;
    } cases[] = {
        {TwoArguments(8, kOpAdd, 5, 13), true, true},
        {TwoArguments(7, kOpAdd, 3, 10), true, false},
        {TwoArguments(13, kOpSub, 5, 8), true, true},
        {TwoArguments(20, kOpSub, 5, 15), true, false},
        {TwoArguments(7, kOpMul, 8, 56), false, false},
        {TwoArguments(0, kOpDiv, 5, 0), false, false},
        // The first step crosses, the second does not.
        {ThreeArguments(6, kOpAdd, 7, kOpSub, 5, kBracketsNone, 8), true, true},
        // 2 * 6 = 12, then 12 + 9.
        {ThreeArguments(2, kOpMul, 6, kOpAdd, 9, kBracketsNone, 21), true, true},
        // 2 * 4 = 8, then 8 + 3, although 4 + 3 would not cross.
        {ThreeArguments(2, kOpMul, 4, kOpAdd, 3, kBracketsNone, 11), true, true},
        // 3 * 4 = 12, then 12 + 8, although 4 + 8 would cross.
        {ThreeArguments(3, kOpMul, 4, kOpAdd, 8, kBracketsNone, 20), true, false},
        // 4 * 3 = 12, then 12 - 5.
        {ThreeArguments(4, kOpMul, 3, kOpSub, 5, kBracketsNone, 7), true, true},
        // 8 : 2 = 4 first, then 5 + 4, although 5 + 8 would cross.
        {ThreeArguments(5, kOpAdd, 8, kOpDiv, 2, kBracketsNone, 9), true, false},
        // 9 : 3 = 3 first, then 8 + 3.
        {ThreeArguments(8, kOpAdd, 9, kOpDiv, 3, kBracketsNone, 11), true, true},
        // 12 - 5 crosses first, then 30 - 7 does not.
        {ThreeArguments(30, kOpSub, 12, kOpSub, 5, kBracketsRight, 23), true, true},
        {ThreeArguments(30, kOpSub, 15, kOpSub, 5, kBracketsRight, 20), true, false},
        // 10 - 3 = 7, then 24 - 7, although 24 - 10 would not cross.
        {ThreeArguments(24, kOpSub, 10, kOpSub, 3, kBracketsRight, 17), true, true},
        // 11 + 2 = 13, then 13 - 5.
        {ThreeArguments(11, kOpAdd, 2, kOpSub, 5, kBracketsLeft, 8), true, true},
        // 6 + 4 = 10, then 10 - 3.
        {ThreeArguments(6, kOpAdd, 4, kOpSub, 3, kBracketsLeft, 7), true, false},
        // (3 + 4) * 5: only the addition counts.
        {ThreeArguments(3, kOpAdd, 4, kOpMul, 5, kBracketsLeft, 35), true, false},
        {ThreeArguments(2, kOpMul, 3, kOpDiv, 3, kBracketsNone, 2), false, false},
        {ThreeArguments(9, kOpMul, 8, kOpMul, 1, kBracketsRight, 72), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ProblemText(c.problem));
        EXPECT_EQ(AnyStepCrossesTen(c.problem), c.crosses);
        EXPECT_TRUE(KeepsForCrossing(c.problem, TenCrossing::kAny));
        EXPECT_EQ(KeepsForCrossing(c.problem, TenCrossing::kWithout), !c.additive || !c.crosses);
        EXPECT_EQ(KeepsForCrossing(c.problem, TenCrossing::kWith), !c.additive || c.crosses);
    }
}

}  // namespace
}  // namespace dudedur
