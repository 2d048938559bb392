#include "model/sweep.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "model/catalogue_count.h"
#include "model/interval.h"
#include "model/mode_sweep.h"
#include "model/ten_crossing.h"

namespace dudedur {

std::vector<OperType> BuildOperationPairs(const GenerationOptions& options) {
    std::vector<OperType> pairs;
    if (!options.threeArguments) {
        if (options.subtraction) pairs.push_back({kOpNone, kOpSub});
        if (options.addition) pairs.push_back({kOpNone, kOpAdd});
        if (options.multiplication) pairs.push_back({kOpNone, kOpMul});
        if (options.division) pairs.push_back({kOpNone, kOpDiv});
        return pairs;
    }
    const bool chosen[5] = {false, options.addition, options.subtraction, options.multiplication,
                            options.division};
    for (int32_t op = kOpAdd; op <= kOpDiv; ++op) {
        if (chosen[op]) pairs.push_back({op, op});
    }
    for (int32_t first = kOpAdd; first <= kOpDiv; ++first) {
        for (int32_t second = first + 1; second <= kOpDiv; ++second) {
            if (chosen[first] && chosen[second]) {
                pairs.push_back({first, second});
                pairs.push_back({second, first});
            }
        }
    }
    return pairs;
}

namespace {

using sweep_detail::ModeSweep;

// Writes the problems of the exact modes for the fixed b at `next`, in (c, mode) order; with
// kFiltered only those that the crossing choice keeps.
template <bool kFiltered, size_t kModes>
void WriteRun(std::span<ModeSweep, kModes> modes, const Interval* cs, Interval all,
              DudedurZadanie* next) {
    int64_t ones = all.lo % 10;  // of c, kept in step rather than divided out
    for (int64_t c = all.lo; c <= all.hi; ++c) {
        for (size_t m = 0; m < modes.size(); ++m) {
            if (c < cs[m].lo || c > cs[m].hi) continue;
            if (kFiltered && !modes[m].KeepsOnes(ones)) continue;
            *next++ = modes[m].Exact(c);
        }
        if (kFiltered && ++ones == 10) ones = 0;
    }
}

// Appends, in (b, c, mode) order, every valid problem of the given modes (one or two, in mode
// order) for a fixed first argument and pair that the crossing choice keeps. The number of modes
// is fixed at compile time, so that the loops over them unroll.
template <size_t kModes, typename List>
void AppendFirstArgument(std::span<ModeSweep, kModes> modes, List& out) {
    const Interval bs = sweep_detail::BsOfModes(std::span<const ModeSweep, kModes>(modes));
    bool exact = true;
    bool filtered = false;
    for (const ModeSweep& mode : modes) {
        exact = exact && mode.exact();
        filtered = filtered || mode.filtered();
    }
    Interval cs[2] = {kNothing, kNothing};
    for (int64_t b = bs.lo; b <= bs.hi; ++b) {
        Interval all = kNothing;
        for (size_t m = 0; m < modes.size(); ++m) {
            const Interval modeBs = modes[m].bs();
            cs[m] = (b < modeBs.lo || b > modeBs.hi) ? kNothing
                                                     : modes[m].FixB(static_cast<int32_t>(b));
            all = Hull(all, cs[m]);
        }
        if (all.empty()) continue;
        if (exact) {
            // The common case, kept tight: the problems of a b are known in advance, so their
            // run is written in place.
            const size_t at = out.size();
            size_t runLength = 0;
            for (size_t m = 0; m < modes.size(); ++m) runLength += modes[m].KeptCount(cs[m]);
            out.resize(at + runLength);
            DudedurZadanie* const next = out.data() + at;
            if (filtered) {
                WriteRun<true>(modes, cs, all, next);
            } else {
                WriteRun<false>(modes, cs, all, next);
            }
            continue;
        }
        for (int64_t c = all.lo; c <= all.hi; ++c) {
            for (size_t m = 0; m < modes.size(); ++m) {
                if (c < cs[m].lo || c > cs[m].hi) continue;
                modes[m].AppendIfKept(static_cast<int32_t>(c), out);
            }
        }
    }
}

// The problems of one operation pair, gathered over the whole sweep.
struct PairProblems {
    OperType pair;
    ProblemList problems;
};

// Moves the gathered problems into the catalogue as AddProblem would have filed them one by one.
void FileInCatalogue(PairProblems& gathered, Dudedur& catalogue) {
    DudedurZadaniaOperacja& group = catalogue.groups[catalogue.GroupIndexFor(gathered.pair)];
    if (group.problems.empty()) {
        group.problems = std::move(gathered.problems);
    } else {
        group.problems.insert(group.problems.end(), gathered.problems.begin(),
                              gathered.problems.end());
    }
}

// Two arguments: at most four pairs of 101 x 101 candidates, cheap enough to try one by one.
void SweepTwoArguments(const GenerationOptions& options, const std::vector<OperType>& pairs,
                       Dudedur& catalogue, const SweepProgress& progress) {
    const int32_t lower = SweepLowerBound(options);
    for (int32_t b = lower; b <= kSweepUpperBound; ++b) {
        if (progress) progress(b + 1, kSweepUpperBound);
        for (int32_t c = lower; c <= kSweepUpperBound; ++c) {
            for (const OperType& pair : pairs) {
                const DudedurZadanie problem =
                    sweep_detail::TwoArgumentCandidate(b, pair.op2, c, options);
                if (!problem.invalid && KeepsForCrossing(problem, options.crossing)) {
                    catalogue.AddProblem(problem);
                }
            }
        }
    }
}

// Three arguments: each pair is swept on its own, a first argument at a time, over the
// candidates that can pass (see ModeSweep). Within a group problems stay in (a, b, c, bracket
// mode) order; groups are created in the order in which the full sweep over (a, b, c, pair,
// mode) would meet their first kept problem, so a pair whose problems the crossing choice all
// leaves out has no group.
//
// A first pass only counts, so that every group's memory is taken once at its final size: the
// catalogue can hold two million problems, and growing it step by step costs more than the sweep.
void SweepThreeArguments(const GenerationOptions& options, const std::vector<OperType>& pairs,
                         Dudedur& catalogue, const SweepProgress& progress) {
    const int32_t lower = SweepLowerBound(options);
    std::vector<PairProblems> gathered(pairs.size());
    for (size_t p = 0; p < pairs.size(); ++p) {
        gathered[p].pair = pairs[p];
        gathered[p].problems.reserve(static_cast<size_t>(CountPairProblems(options, pairs[p])));
    }

    std::vector<size_t> creationOrder;  // pair indexes, in the order their groups appear
    for (int32_t a = lower; a <= kSweepUpperBound; ++a) {
        if (progress) progress(a + 1, kSweepUpperBound);
        const size_t firstNew = creationOrder.size();
        for (size_t p = 0; p < pairs.size(); ++p) {
            ProblemList& out = gathered[p].problems;
            const size_t before = out.size();
            ModeSweep modes[2];
            const size_t modeCount = sweep_detail::ModesFor(options, a, pairs[p], modes);
            if (modeCount == 1) {
                AppendFirstArgument(std::span<ModeSweep, 1>(modes, 1), out);
            } else {
                AppendFirstArgument(std::span<ModeSweep, 2>(modes, 2), out);
            }
            if (before == 0 && !out.empty()) creationOrder.push_back(p);
        }
        // Groups first met at this a stand in the order of their first (b, c), then pair.
        std::stable_sort(creationOrder.begin() + static_cast<std::ptrdiff_t>(firstNew),
                         creationOrder.end(), [&](size_t x, size_t y) {
                             const DudedurZadanie& first = gathered[x].problems.front();
                             const DudedurZadanie& second = gathered[y].problems.front();
                             return first.b != second.b ? first.b < second.b : first.c < second.c;
                         });
    }
    for (size_t p : creationOrder) FileInCatalogue(gathered[p], catalogue);
}

}  // namespace

void SweepProblems(const GenerationOptions& options, const std::vector<OperType>& pairs,
                   Dudedur& catalogue, const SweepProgress& progress) {
    if (progress) progress(0, kSweepUpperBound);
    if (options.threeArguments) {
        SweepThreeArguments(options, pairs, catalogue, progress);
    } else {
        SweepTwoArguments(options, pairs, catalogue, progress);
    }
}

Status BuildCatalogue(const GenerationOptions& options, Dudedur& catalogue,
                      const SweepProgress& progress) {
    catalogue.ClearGroups();
    const std::vector<OperType> pairs = BuildOperationPairs(options);
    if (pairs.empty()) return Status::Refusal(kNoOperationMessage);
    SweepProblems(options, pairs, catalogue, progress);
    return Status::Ok();
}

}  // namespace dudedur
