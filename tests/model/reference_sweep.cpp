#include "reference_sweep.h"

#include <span>

#include "model/sweep.h"
#include "model/ten_crossing.h"

namespace dudedur::testing {

namespace {

// Files a valid problem that the crossing choice keeps; leaves out every other.
void AddProblem(std::vector<ReferenceGroup>& groups, const DudedurZadanie& problem,
                TenCrossing crossing) {
    if (problem.invalid || !KeepsForCrossing(problem, crossing)) return;
    for (ReferenceGroup& group : groups) {
        if (group.op1 == problem.op1 && group.op2 == problem.op2) {
            group.problems.push_back(problem);
            return;
        }
    }
    groups.push_back(ReferenceGroup{problem.op1, problem.op2, {problem}});
}

}  // namespace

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
                        AddProblem(catalogue, problem, options.crossing);
                        continue;
                    }
                    problem.bracketMode = kBracketsLeft;
                    problem.Evaluate(options.addRange, options.mulRange);
                    AddProblem(catalogue, problem, options.crossing);
                    if (problem.op1 == kOpAdd && problem.op2 == kOpAdd) continue;
                    problem.bracketMode = kBracketsRight;
                    problem.Evaluate(options.addRange, options.mulRange);
                    AddProblem(catalogue, problem, options.crossing);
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
