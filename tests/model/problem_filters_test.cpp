/*
 * Holds ProblemFilters to hand-picked cases for the smallest argument, the smallest result and the
 * times tables. Each problem is first evaluated and must be valid. It is then judged twice: once
 * by building its cell the way the catalogue's walk does and narrowing it with
 * ProblemFilters::Narrow, and once by the reference rule testing::KeepsForFilters. Both must give
 * the expected verdict.
 */
#include "model/problem_filters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/mode_sweep.h"
#include "option_tables.h"
#include "problem_text.h"
#include "reference_sweep.h"

namespace dudedur {
namespace {

using testing::ProblemText;
using testing::Tables;
using testing::ThreeArguments;
using testing::TwoArguments;

// Used both as the two ranges of Evaluate and as the ranges of the ModeSweep, so a case is judged
// under the same limits on both paths.
constexpr int32_t kRange = 100;

// Whether the catalogue's walk keeps the problem: its cell built as the walk builds it and
// narrowed by the filters of the options.
bool KeptByTheWalk(const DudedurZadanie& problem, const GenerationOptions& options) {
    // Builds the sweep for this problem's first argument, operations and bracket mode, as the walk
    // would.
    const sweep_detail::ModeSweep mode(problem.a, {problem.op1, problem.op2}, problem.bracketMode,
                                       0, kRange, kRange);
    ModeCell cell;
    // FillCell puts into cell.kept the c values the walk keeps for this b. The expectation that c
    // is there shows the problem survives the walk before any filter applies.
    mode.FillCell(problem.b, cell);
    EXPECT_TRUE(cell.kept.Contains(problem.c)) << ProblemText(problem) << " is not valid";
    // Narrow drops the c values the filters reject, so the problem is kept exactly when its own c
    // survives.
    ProblemFilters(options).Narrow(cell);
    return cell.kept.Contains(problem.c);
}

// The filter settings for one problem and whether they should keep it.
struct Case {
    DudedurZadanie problem;
    int32_t minArgument;
    int32_t minResult;
    TableSet tables;
    bool kept;
};

// Each case through the walk and through the straightforward rule, which must agree with the
// case and so with each other.
void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        DudedurZadanie problem = c.problem;
        // ASSERT_FALSE returns from ExpectCases at the first invalid problem, so the later cases
        // of that list are not checked.
        problem.Evaluate(kRange, kRange);
        ASSERT_FALSE(problem.invalid) << ProblemText(problem);
        // Only the three filters are set; operations, ranges and crossing stay at their defaults.
        GenerationOptions options;
        options.minArgument = c.minArgument;
        options.minResult = c.minResult;
        options.tables = c.tables;
        const std::string name = ProblemText(problem) + ", " + testing::Describe(options);
        EXPECT_EQ(KeptByTheWalk(problem, options), c.kept) << name;
        EXPECT_EQ(testing::KeepsForFilters(problem, options), c.kept) << name << " (reference)";
    }
}

// Every argument shown must reach minArgument. 30 - 20 - 10 fails at 11 because of the 10, and 100
// - 100 passes at exactly 100.
TEST(ProblemFilters, SmallestArgumentCountsEveryArgumentShown) {
    ExpectCases({
        {TwoArguments(3, kOpAdd, 12), 3, 0, kAllTables, true},
        {TwoArguments(3, kOpAdd, 12), 4, 0, kAllTables, false},
        {TwoArguments(12, kOpSub, 3), 4, 0, kAllTables, false},
        {TwoArguments(12, kOpSub, 3), 3, 0, kAllTables, true},
        // a = 0 of a two-argument problem is not shown.
        {TwoArguments(5, kOpMul, 6), 5, 0, kAllTables, true},
        {TwoArguments(5, kOpMul, 6), 6, 0, kAllTables, false},
        {ThreeArguments(2, kOpAdd, 5, kOpAdd, 7, kBracketsNone), 3, 0, kAllTables, false},
        {ThreeArguments(3, kOpAdd, 5, kOpAdd, 7, kBracketsNone), 3, 0, kAllTables, true},
        {ThreeArguments(30, kOpSub, 20, kOpSub, 10, kBracketsNone), 11, 0, kAllTables, false},
        {ThreeArguments(30, kOpSub, 20, kOpSub, 10, kBracketsRight), 10, 0, kAllTables, true},
        // An intermediate value is not an argument: in 50 - 45 + 40 it is 5.
        {ThreeArguments(50, kOpSub, 45, kOpAdd, 40, kBracketsNone), 40, 0, kAllTables, true},
        {ThreeArguments(50, kOpSub, 45, kOpAdd, 40, kBracketsNone), 41, 0, kAllTables, false},
        {TwoArguments(100, kOpSub, 100), 100, 0, kAllTables, true},
    });
}

// The result is the value of the whole problem after brackets and precedence. 10 - (6 - 4) is 8, 2
// + 3 * 4 is 14, 40 : 8 - 2 is 3, (90 : 9) : 5 is 2 and 60 : (3 * 2) is 10. A result of 0 fails
// any minimum of 1.
TEST(ProblemFilters, SmallestResult) {
    ExpectCases({
        {TwoArguments(7, kOpAdd, 5), 0, 12, kAllTables, true},
        {TwoArguments(7, kOpAdd, 5), 0, 13, kAllTables, false},
        {TwoArguments(20, kOpDiv, 4), 0, 5, kAllTables, true},
        {TwoArguments(20, kOpDiv, 4), 0, 6, kAllTables, false},
        {TwoArguments(7, kOpSub, 7), 0, 1, kAllTables, false},
        {ThreeArguments(10, kOpSub, 4, kOpSub, 6, kBracketsNone), 0, 1, kAllTables, false},
        {ThreeArguments(10, kOpSub, 6, kOpSub, 4, kBracketsRight), 0, 8, kAllTables, true},
        {ThreeArguments(10, kOpSub, 6, kOpSub, 4, kBracketsRight), 0, 9, kAllTables, false},
        {ThreeArguments(2, kOpAdd, 3, kOpMul, 4, kBracketsNone), 0, 14, kAllTables, true},
        {ThreeArguments(2, kOpAdd, 3, kOpMul, 4, kBracketsNone), 0, 15, kAllTables, false},
        {ThreeArguments(40, kOpDiv, 8, kOpSub, 2, kBracketsNone), 0, 3, kAllTables, true},
        {ThreeArguments(40, kOpDiv, 8, kOpSub, 2, kBracketsNone), 0, 4, kAllTables, false},
        {ThreeArguments(90, kOpDiv, 9, kOpDiv, 5, kBracketsLeft), 0, 2, kAllTables, true},
        {ThreeArguments(90, kOpDiv, 9, kOpDiv, 5, kBracketsLeft), 0, 3, kAllTables, false},
        {ThreeArguments(60, kOpDiv, 3, kOpMul, 2, kBracketsRight), 0, 10, kAllTables, true},
    });
}

// A multiplication keeps a problem when one of its factors is in the tables, a division when
// its divisor is; each step in its order of evaluation, the intermediate value as an operand.
TEST(ProblemFilters, TablesCountEveryStepWithItsIntermediateValue) {
    // (2 + 1) * 4 multiplies the intermediate 3 by 4, so the tables of 3 or of 4 keep it, while
    // those of its shown arguments 2 and 1 do not.
    const DudedurZadanie sumTimesFour = ThreeArguments(2, kOpAdd, 1, kOpMul, 4, kBracketsLeft);
    const DudedurZadanie twelveByThree = TwoArguments(12, kOpDiv, 3);
    // 24 : 4 : 2, left to right: divisors 4 and 2.
    const DudedurZadanie divisionChain = ThreeArguments(24, kOpDiv, 4, kOpDiv, 2, kBracketsNone);
    // 40 : (10 - 2): divisor 8.
    const DudedurZadanie byDifference = ThreeArguments(40, kOpDiv, 10, kOpSub, 2, kBracketsRight);
    // (3 * 4) : 6: factors 3 and 4, then divisor 6.
    const DudedurZadanie productBySix = ThreeArguments(3, kOpMul, 4, kOpDiv, 6, kBracketsLeft);
    // 60 : (3 * 2): factors 3 and 2, then divisor 6.
    const DudedurZadanie byProduct = ThreeArguments(60, kOpDiv, 3, kOpMul, 2, kBracketsRight);
    // 2 + 3 * 4: the product first.
    const DudedurZadanie sumOfProduct = ThreeArguments(2, kOpAdd, 3, kOpMul, 4, kBracketsNone);
    // 8 * (7 - 5): factors 8 and 2.
    const DudedurZadanie timesDifference = ThreeArguments(8, kOpMul, 7, kOpSub, 5, kBracketsRight);
    // Every multiplication or division step must pass the tables; one passing step is not enough.
    // So 24 : 4 : 2 needs both 2 and 4, and (3 * 4) : 6 needs 6 and one of 3 or 4. For 5 * 0
    // either factor counts, for 0 : 5 only the divisor. A mask of 0 keeps problems without those
    // operations and rejects 7 * 8. In the combined rows, a minimum argument of 2 rejects (2 + 1)
    // * 4 because of its 1.
    ExpectCases({
        {sumTimesFour, 0, 0, Tables({3}), true},
        {sumTimesFour, 0, 0, Tables({4}), true},
        {sumTimesFour, 0, 0, Tables({2}), false},
        {sumTimesFour, 0, 0, Tables({1}), false},
        {twelveByThree, 0, 0, Tables({3}), true},
        {twelveByThree, 0, 0, Tables({4}), false},
        {divisionChain, 0, 0, Tables({2, 4}), true},
        {divisionChain, 0, 0, Tables({4}), false},
        {divisionChain, 0, 0, Tables({2}), false},
        {divisionChain, 0, 0, Tables({6, 3}), false},
        {byDifference, 0, 0, Tables({8}), true},
        {byDifference, 0, 0, Tables({10, 2}), false},
        {productBySix, 0, 0, Tables({3, 6}), true},
        {productBySix, 0, 0, Tables({4, 6}), true},
        {productBySix, 0, 0, Tables({6}), false},
        {productBySix, 0, 0, Tables({3, 4}), false},
        {productBySix, 0, 0, Tables({2, 3}), false},
        {byProduct, 0, 0, Tables({2, 6}), true},
        {byProduct, 0, 0, Tables({6}), false},
        {byProduct, 0, 0, Tables({2, 3}), false},
        {sumOfProduct, 0, 0, Tables({3}), true},
        {sumOfProduct, 0, 0, Tables({2}), false},
        {timesDifference, 0, 0, Tables({2}), true},
        {timesDifference, 0, 0, Tables({8}), true},
        {timesDifference, 0, 0, Tables({7, 5}), false},
        {TwoArguments(5, kOpMul, 0), 0, 0, Tables({0}), true},
        {TwoArguments(5, kOpMul, 0), 0, 0, Tables({5}), true},
        {TwoArguments(5, kOpMul, 0), 0, 0, Tables({7}), false},
        {TwoArguments(0, kOpDiv, 5), 0, 0, Tables({5}), true},
        {TwoArguments(0, kOpDiv, 5), 0, 0, Tables({0}), false},
        // Without a multiplication or division, the tables keep every problem.
        {TwoArguments(7, kOpAdd, 5), 0, 0, 0, true},
        {ThreeArguments(9, kOpSub, 4, kOpAdd, 2, kBracketsNone), 0, 0, Tables({3}), true},
        {TwoArguments(7, kOpMul, 8), 0, 0, 0, false},
        // Together: each filter must keep the problem.
        {sumTimesFour, 2, 12, Tables({4}), false},
        {sumTimesFour, 1, 12, Tables({4}), true},
        {sumTimesFour, 1, 13, Tables({4}), false},
    });
}

}  // namespace
}  // namespace dudedur
