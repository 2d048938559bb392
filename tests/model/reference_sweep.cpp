#include "reference_sweep.h"

#include <array>
#include <limits>
#include <optional>
#include <span>

#include "model/sweep.h"

namespace dudedur::testing {

namespace {

// Every argument the sweep tries lies in these bounds: from 0 (2 when 0 and 1 are skipped) to
// 100, whatever the ranges.
constexpr int32_t kHighestArgument = 100;
constexpr int32_t kFactorLimit = 10;

// One step "x op y" of a problem.
struct Step {
    int32_t op = kOpNone;
    int32_t x = 0;
    int32_t y = 0;
};

// The value of a step that keeps the rules of its operation, or nothing when it breaks one:
// sums, differences and their operands within the addition range and never negative; factors at
// most 10 and products within the multiplication range; a divisor from 2 to 10, dividend and
// divisor within the multiplication range, no remainder and a quotient of at most 10. A step
// with no operation gives its right operand.
//
// This and Work are inline because the sweep is the benchmarks' baseline: as calls they made it
// half again as slow as evaluating with the problem record.
inline std::optional<int32_t> ValueIfKept(const Step& step, int32_t addRange, int32_t mulRange) {
    const int32_t x = step.x;
    const int32_t y = step.y;
    switch (step.op) {
        case kOpAdd:
            if (x > addRange || y > addRange || x + y > addRange) return std::nullopt;
            return x + y;
        case kOpSub:
            if (x > addRange || y > addRange || x - y < 0 || x - y > addRange) return std::nullopt;
            return x - y;
        case kOpMul:
            if (x > kFactorLimit || y > kFactorLimit || x * y > mulRange) return std::nullopt;
            return x * y;
        case kOpDiv:
            if (y == 0 || y == 1 || y > kFactorLimit || x > mulRange || y > mulRange ||
                x % y != 0 || x / y > kFactorLimit) {
                return std::nullopt;
            }
            return x / y;
        default:
            return y;
    }
}

bool IsMultiplication(int32_t op) { return op == kOpMul || op == kOpDiv; }

// Whether "a op1 b" is worked out before "b op2 c": as the brackets say, else multiplication and
// division before addition and subtraction, else left to right.
bool LeftStepFirst(const DudedurZadanie& p) {
    if (p.bracketMode == kBracketsLeft) return true;
    if (p.bracketMode == kBracketsRight) return false;
    return IsMultiplication(p.op1) || !IsMultiplication(p.op2);
}

// A problem worked out: its two steps in their order of evaluation, the first step's value an
// operand of the second, and its value. A two-argument problem's step without an operation
// passes b, or the value of b op2 c, on unchanged.
struct Worked {
    std::array<Step, 2> steps;
    int32_t value = 0;
};

// The problem worked out when both its steps keep the rules of the ranges; nothing when one
// breaks them.
inline std::optional<Worked> Work(const DudedurZadanie& p, int32_t addRange, int32_t mulRange) {
    const bool leftFirst = LeftStepFirst(p);
    const Step first = leftFirst ? Step{p.op1, p.a, p.b} : Step{p.op2, p.b, p.c};
    const std::optional<int32_t> t = ValueIfKept(first, addRange, mulRange);
    if (!t) return std::nullopt;
    const Step second = leftFirst ? Step{p.op2, *t, p.c} : Step{p.op1, p.a, *t};
    const std::optional<int32_t> value = ValueIfKept(second, addRange, mulRange);
    if (!value) return std::nullopt;
    return Worked{{first, second}, *value};
}

// Crossing ten in one step, from the ones digits of its operands: an addition whose ones digits
// sum to more than 10, a subtraction whose first operand's ones digit is not 0 and smaller than
// the second's.
bool CrossesTen(const Step& step) {
    const int32_t xOnes = step.x % 10;
    const int32_t yOnes = step.y % 10;
    if (step.op == kOpAdd) return xOnes + yOnes > 10;
    if (step.op == kOpSub) return xOnes != 0 && xOnes < yOnes;
    return false;
}

bool IsAdditionOrSubtraction(int32_t op) { return op == kOpAdd || op == kOpSub; }

// Whether the crossing choice keeps a problem: every problem without an addition or subtraction
// step, and of the others those with (kWith) or without (kWithout) a step that crosses ten.
bool KeepsForCrossingTen(const std::array<Step, 2>& steps, TenCrossing crossing) {
    if (crossing == TenCrossing::kAny) return true;
    if (!IsAdditionOrSubtraction(steps[0].op) && !IsAdditionOrSubtraction(steps[1].op)) {
        return true;
    }
    const bool crosses = CrossesTen(steps[0]) || CrossesTen(steps[1]);
    return crosses == (crossing == TenCrossing::kWith);
}

bool IsTable(TableSet tables, int32_t n) { return n >= 0 && n <= 10 && ((tables >> n) & 1) != 0; }

// Whether a step keeps the problem under the times tables: a multiplication with a factor of a
// chosen table, a division by one.
bool KeepsForTables(const Step& step, TableSet tables) {
    if (step.op == kOpMul) return IsTable(tables, step.x) || IsTable(tables, step.y);
    if (step.op == kOpDiv) return IsTable(tables, step.y);
    return true;
}

// Whether the filters keep a valid problem whose steps are given.
bool KeepsForFilters(const DudedurZadanie& p, const std::array<Step, 2>& steps,
                     const GenerationOptions& options) {
    if (!KeepsForCrossingTen(steps, options.crossing)) return false;
    const bool threeArguments = p.op1 != kOpNone;
    if ((threeArguments && p.a < options.minArgument) || p.b < options.minArgument ||
        p.c < options.minArgument) {
        return false;
    }
    if (p.result < options.minResult) return false;
    return KeepsForTables(steps[0], options.tables) && KeepsForTables(steps[1], options.tables);
}

// Files a valid problem that the filters keep; leaves out every other.
void File(std::vector<ReferenceGroup>& groups, const DudedurZadanie& problem,
          const GenerationOptions& options) {
    const std::optional<Worked> worked = Work(problem, options.addRange, options.mulRange);
    if (!worked) return;
    DudedurZadanie valid = problem;
    valid.result = worked->value;
    valid.invalid = false;
    if (!KeepsForFilters(valid, worked->steps, options)) return;
    for (ReferenceGroup& group : groups) {
        if (group.op1 == valid.op1 && group.op2 == valid.op2) {
            group.problems.push_back(valid);
            return;
        }
    }
    groups.push_back(ReferenceGroup{valid.op1, valid.op2, {valid}});
}

}  // namespace

bool KeepsForFilters(const DudedurZadanie& p, const GenerationOptions& options) {
    // A valid problem keeps the rules of the widest ranges too: only its steps are wanted here.
    constexpr int32_t kWidest = std::numeric_limits<int32_t>::max();
    const std::optional<Worked> worked = Work(p, kWidest, kWidest);
    return worked && KeepsForFilters(p, worked->steps, options);
}

std::vector<ReferenceGroup> ReferenceSweep(const GenerationOptions& options,
                                           const std::vector<OperType>& pairs) {
    std::vector<ReferenceGroup> catalogue;
    const int32_t lower = options.skipZeroAndOne ? 2 : 0;
    const int32_t aLower = options.threeArguments ? lower : 0;
    const int32_t aUpper = options.threeArguments ? kHighestArgument : 0;
    for (int32_t a = aLower; a <= aUpper; ++a) {
        for (int32_t b = lower; b <= kHighestArgument; ++b) {
            for (int32_t c = lower; c <= kHighestArgument; ++c) {
                for (const OperType& pair : pairs) {
                    DudedurZadanie problem;
                    problem.a = a;
                    problem.b = b;
                    problem.c = c;
                    problem.op1 = options.threeArguments ? pair.op1 : kOpNone;
                    problem.op2 = pair.op2;
                    if (!options.brackets) {
                        problem.bracketMode = kBracketsNone;
                        File(catalogue, problem, options);
                        continue;
                    }
                    problem.bracketMode = kBracketsLeft;
                    File(catalogue, problem, options);
                    if (problem.op1 == kOpAdd && problem.op2 == kOpAdd) continue;
                    problem.bracketMode = kBracketsRight;
                    File(catalogue, problem, options);
                }
            }
        }
    }
    return catalogue;
}

std::vector<ReferenceGroup> ReferenceSweep(const GenerationOptions& options) {
    return ReferenceSweep(options, BuildOperationPairs(options));
}

std::vector<ReferenceGroup> GroupsOf(const Dudedur& catalogue) {
    std::vector<ReferenceGroup> groups;
    for (int32_t g = 0; g < catalogue.GroupCount(); ++g) {
        const OperType pair = catalogue.GroupPair(g);
        ReferenceGroup& group = groups.emplace_back(ReferenceGroup{pair.op1, pair.op2, {}});
        catalogue.VisitProblems(g, [&group](std::span<const DudedurZadanie> run) {
            group.problems.insert(group.problems.end(), run.begin(), run.end());
        });
    }
    return groups;
}

}  // namespace dudedur::testing
