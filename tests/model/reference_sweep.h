// The generation sweep written exactly as the rules read, candidate by candidate in the loop
// order (a, b, c, pair, bracket mode), filing each valid problem that the filters keep (crossing
// ten, the smallest argument and result, the times tables) in plain growable lists: the oracle
// for the production sweep and the baseline of its benchmark. It works out each problem's steps,
// their rules and their crossing of ten with its own few lines, so that a fault in the problem
// record's Evaluate or in KeepsForCrossing shows as a difference.
#pragma once

#include <vector>

#include "model/catalogue.h"
#include "model/generation_options.h"

namespace dudedur::testing {

struct ReferenceGroup {
    int32_t op1 = 0;
    int32_t op2 = 0;
    std::vector<DudedurZadanie> problems;

    friend bool operator==(const ReferenceGroup&, const ReferenceGroup&) = default;
};

// Whether the options' filters keep a valid problem, each rule checked on the problem itself:
// its arguments, its result, and its steps in their order of evaluation with the intermediate
// value worked out (the reference's own, not the record's).
bool KeepsForFilters(const DudedurZadanie& problem, const GenerationOptions& options);

std::vector<ReferenceGroup> ReferenceSweep(const GenerationOptions& options,
                                           const std::vector<OperType>& pairs);

// The reference sweep of the options' operation pairs.
std::vector<ReferenceGroup> ReferenceSweep(const GenerationOptions& options);

// Every group of a catalogue with its problems, read through GroupPair and VisitProblems, to
// compare with the reference sweep's.
std::vector<ReferenceGroup> GroupsOf(const Dudedur& catalogue);

}  // namespace dudedur::testing
