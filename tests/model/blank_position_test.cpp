#include "model/blank_position.h"

#include <gtest/gtest.h>

#include <string>

#include "problem_text.h"

namespace dudedur {
namespace {

using testing::ProblemText;
using testing::ThreeArguments;
using testing::TwoArguments;

std::string Slot(BlankPosition blank) {
    return blank == kBlankResult ? "result" : "slot " + std::to_string(blank);
}

// The blank stays where exactly one number fits, else moves to the first other argument slot
// that has one answer, else to the result.
TEST(UniqueBlank, MovesToTheFirstSlotWithOneAnswer) {
    const struct {
        std::string reading;  // the row as drawn, "__" for the blank
        DudedurZadanie problem;
        bool threeArguments;
        BlankPosition drawn;
        BlankPosition expected;
    } cases[] = {
        {"7 + __ = 12", TwoArguments(7, kOpAdd, 5, 12), false, 3, 3},
        {"__ + 5 = 12", TwoArguments(7, kOpAdd, 5, 12), false, 2, 2},
        {"7 + 5 = __", TwoArguments(7, kOpAdd, 5, 12), false, kBlankResult, kBlankResult},
        {"0 * 7 = __", TwoArguments(0, kOpMul, 7, 0), false, kBlankResult, kBlankResult},
        // 0 * __ = 0 holds for every number; __ * 7 = 0 only for 0.
        {"0 * __ = 0", TwoArguments(0, kOpMul, 7, 0), false, 3, 2},
        {"__ * 7 = 0", TwoArguments(0, kOpMul, 7, 0), false, 2, 2},
        {"__ : 5 = 0", TwoArguments(0, kOpDiv, 5, 0), false, 2, 2},
        // 0 : __ = 0 holds for every number but 0; __ : 5 = 0 only for 0.
        {"0 : __ = 0", TwoArguments(0, kOpDiv, 5, 0), false, 3, 2},
        // Division by 1 is a fine answer here: 6 : __ = 6.
        {"6 : __ = 6", TwoArguments(6, kOpDiv, 1, 6), false, 3, 3},
        // 12 : __ = 3 has only 4, although 12 : 4 is not the only division giving 3.
        {"12 : __ = 3", TwoArguments(12, kOpDiv, 4, 3), false, 3, 3},
        // Answers beyond the ranges count: __ - 30 = 70 has 100.
        {"__ - 30 = 70", TwoArguments(100, kOpSub, 30, 70), false, 2, 2},
        {"0 * __ = 0, both zero", TwoArguments(0, kOpMul, 0, 0), false, 3, kBlankResult},
        {"__ * 0 = 0, both zero", TwoArguments(0, kOpMul, 0, 0), false, 2, kBlankResult},
        // A two-argument problem has no slot 1.
        {"slot 1 of 7 + 5", TwoArguments(7, kOpAdd, 5, 12), false, 1, 2},
        // (68 - __) * 0 = 0 holds for 0 to 68, (__ - 8) * 0 = 0 from 8 up; 60 * __ = 0 for 0.
        {"(68 - __) * 0 = 0", ThreeArguments(68, kOpSub, 8, kOpMul, 0, kBracketsLeft, 0), true, 2,
         3},
        {"(__ - 8) * 0 = 0", ThreeArguments(68, kOpSub, 8, kOpMul, 0, kBracketsLeft, 0), true, 1,
         3},
        // With 68 - 68 = 0 no slot has one answer.
        {"(68 - __) * 0 = 0, b = 68", ThreeArguments(68, kOpSub, 68, kOpMul, 0, kBracketsLeft, 0),
         true, 2, kBlankResult},
        // 7 + 0 * __ = 7 holds for every number; __ + 0 * 4 = 7 only for 7.
        {"7 + 0 * __ = 7", ThreeArguments(7, kOpAdd, 0, kOpMul, 4, kBracketsNone, 7), true, 3, 1},
        {"7 + __ * 4 = 7", ThreeArguments(7, kOpAdd, 0, kOpMul, 4, kBracketsNone, 7), true, 2, 2},
        // 5 * 0 * __ = 0 and __ * 0 * 3 = 0 for every number; 5 * __ * 3 = 0 only for 0.
        {"5 * 0 * __ = 0", ThreeArguments(5, kOpMul, 0, kOpMul, 3, kBracketsNone, 0), true, 3, 2},
        // 0 : __ : 2 = 0 holds for every number but 0, as does 0 : 3 : __.
        {"0 : __ : 2 = 0", ThreeArguments(0, kOpDiv, 3, kOpDiv, 2, kBracketsNone, 0), true, 2, 1},
        {"0 : 3 : __ = 0", ThreeArguments(0, kOpDiv, 3, kOpDiv, 2, kBracketsNone, 0), true, 3, 1},
        // 2 * (3 - 3) = 0: __ * (3 - 3) = 0 holds for every number, and 2 * (__ - 3) = 0 and
        // 2 * (3 - __) = 0 only for 3.
        {"__ * (3 - 3) = 0", ThreeArguments(2, kOpMul, 3, kOpSub, 3, kBracketsRight, 0), true, 1,
         2},
        {"20 - (__ - 5) = 20", ThreeArguments(20, kOpSub, 5, kOpSub, 5, kBracketsRight, 20), true,
         2, 2},
        // (0 - __) * 0 = 0 has only 0, as 0 minus anything else is negative.
        {"(0 - __) * 0 = 0", ThreeArguments(0, kOpSub, 0, kOpMul, 0, kBracketsLeft, 0), true, 2, 2},
        {"(0 - 0) * __ = 0", ThreeArguments(0, kOpSub, 0, kOpMul, 0, kBracketsLeft, 0), true, 3, 2},
        // (6 - __) : 2 = 3 has only 0: a negative step or a remainder does not fit.
        {"(6 - __) : 2 = 3", ThreeArguments(6, kOpSub, 0, kOpDiv, 2, kBracketsLeft, 3), true, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reading + " = " + ProblemText(c.problem));
        EXPECT_EQ(Slot(UniqueBlank(c.problem, c.drawn, c.threeArguments)), Slot(c.expected));
    }
}

}  // namespace
}  // namespace dudedur
