#include "reference_sweep.h"

#include <span>

#include "model/sweep.h"
#include "model/ten_crossing.h"

namespace dudedur::testing {

namespace {

// x op y in plain arithmetic, for a step of a valid problem.
int64_t StepValue(int32_t op, int64_t x, int64_t y) {
    switch (op) {
        case kOpAdd:
            return x + y;
        case kOpSub:
            return x - y;
        case kOpMul:
            return x * y;
        case kOpDiv:
            return y == 0 ? 0 : x / y;
        default:
            return y;
    }
}

bool IsTable(TableSet tables, int64_t n) { return n >= 0 && n <= 10 && ((tables >> n) & 1) != 0; }

// Whether the step "x op y" keeps the problem under the times tables.
bool StepKeepsForTables(int32_t op, int64_t x, int64_t y, TableSet tables) {
    if (op == kOpMul) return IsTable(tables, x) || IsTable(tables, y);
    if (op == kOpDiv) return IsTable(tables, y);
    return true;
}

// Files a valid problem that the filters keep; leaves out every other.
void AddProblem(std::vector<ReferenceGroup>& groups, const DudedurZadanie& problem,
                const GenerationOptions& options) {
    if (problem.invalid || !KeepsForFilters(problem, options)) return;
    for (ReferenceGroup& group : groups) {
        if (group.op1 == problem.op1 && group.op2 == problem.op2) {
            group.problems.push_back(problem);
            return;
        }
    }
    groups.push_back(ReferenceGroup{problem.op1, problem.op2, {problem}});
}

}  // namespace

bool KeepsForFilters(const DudedurZadanie& p, const GenerationOptions& options) {
    if (!KeepsForCrossing(p, options.crossing)) return false;
    const bool threeArguments = p.op1 != kOpNone;
    if ((threeArguments && p.a < options.minArgument) || p.b < options.minArgument ||
        p.c < options.minArgument) {
        return false;
    }
    if (p.result < options.minResult) return false;
    if (p.LeftFirst()) {
        const int64_t t = StepValue(p.op1, p.a, p.b);
        return StepKeepsForTables(p.op1, p.a, p.b, options.tables) &&
               StepKeepsForTables(p.op2, t, p.c, options.tables);
    }
    const int64_t t = StepValue(p.op2, p.b, p.c);
    return StepKeepsForTables(p.op2, p.b, p.c, options.tables) &&
           StepKeepsForTables(p.op1, p.a, t, options.tables);
}

std::vector<ReferenceGroup> ReferenceSweep(const GenerationOptions& options,
                                           const std::vector<OperType>& pairs) {
    std::vector<ReferenceGroup> catalogue;
    const int32_t lower = SweepLowerBound(options);
    const int32_t aLower = options.threeArguments ? lower : 0;
    const int32_t aUpper = options.threeArguments ? kSweepUpperBound : 0;
    for (int32_t a = aLower; a <= aUpper; ++a) {
        for (int32_t b = lower; b <= kSweepUpperBound; ++b) {
            for (int32_t c = lower; c <= kSweepUpperBound; ++c) {
                for (const OperType& pair : pairs) {
                    DudedurZadanie problem;
                    problem.a = a;
                    problem.b = b;
                    problem.c = c;
                    problem.op1 = options.threeArguments ? pair.op1 : kOpNone;
                    problem.op2 = pair.op2;
                    if (!options.brackets) {
                        problem.bracketMode = kBracketsNone;
                        problem.Evaluate(options.addRange, options.mulRange);
                        AddProblem(catalogue, problem, options);
                        continue;
                    }
                    problem.bracketMode = kBracketsLeft;
                    problem.Evaluate(options.addRange, options.mulRange);
                    AddProblem(catalogue, problem, options);
                    if (problem.op1 == kOpAdd && problem.op2 == kOpAdd) continue;
                    problem.bracketMode = kBracketsRight;
                    problem.Evaluate(options.addRange, options.mulRange);
                    AddProblem(catalogue, problem, options);
                }
            }
        }
    }
    return catalogue;
}

Status BuildReferenceCatalogue(const GenerationOptions& options, Dudedur& catalogue) {
    catalogue.ClearGroups();
    const std::vector<OperType> pairs = BuildOperationPairs(options);
    if (pairs.empty()) return Status::Refusal(kNoOperationMessage);
    for (const ReferenceGroup& group : ReferenceSweep(options, pairs)) {
        for (const DudedurZadanie& problem : group.problems) catalogue.AddProblem(problem);
    }
    return Status::Ok();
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
