#include "model/sweep.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "model/catalogue_count.h"
#include "model/interval.h"
#include "model/mode_sweep.h"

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

// Writes the problems of the exact modes for the fixed b at `next`, in (c, mode) order.
template <size_t kModes>
void WriteRun(std::span<ModeSweep, kModes> modes, const Interval* cs, Interval all,
              DudedurZadanie* next) {
    for (int64_t c = all.lo; c <= all.hi; ++c) {
        for (size_t m = 0; m < modes.size(); ++m) {
            if (c >= cs[m].lo && c <= cs[m].hi) *next++ = modes[m].Exact(c);
        }
    }
}

// Writes the problems with c from `values` of the modes marked in kActive (bit m for mode m)
// at `next`, in (c, mode) order, and returns the position past the last kept one. Every
// candidate is written and the position moves on only for a kept one: whether a problem is kept
// changes with each ones digit, too often for a branch to guess. So one slot past the kept
// problems must be writable.
template <size_t kModes, unsigned kActive>
DudedurZadanie* WriteKeptSegment(std::span<ModeSweep, kModes> modes, Interval values,
                                 DudedurZadanie* next) {
    int64_t ones = values.lo % 10;  // of c, kept in step rather than divided out
    for (int64_t c = values.lo; c <= values.hi; ++c) {
        for (size_t m = 0; m < kModes; ++m) {
            if (((kActive >> m) & 1u) == 0) continue;
            *next = modes[m].Exact(c);
            next += modes[m].KeepsOnes(ones) ? 1 : 0;
        }
        if (++ones == 10) ones = 0;
    }
    return next;
}

// As WriteRun, but only the problems that the crossing choice keeps; see WriteKeptSegment. With
// two modes the values of c fall in up to three segments (one mode, both, the other), each
// written without testing the modes' intervals at every c.
template <size_t kModes>
void WriteKeptRun(std::span<ModeSweep, kModes> modes, const Interval* cs, DudedurZadanie* next) {
    if constexpr (kModes == 1) {
        WriteKeptSegment<1, 1u>(modes, cs[0], next);
    } else {
        const Interval both = Intersect(cs[0], cs[1]);
        if (both.empty()) {
            // Apart: the lower interval first.
            const bool firstLower = cs[1].empty() || (!cs[0].empty() && cs[0].lo < cs[1].lo);
            if (firstLower) {
                next = WriteKeptSegment<2, 1u>(modes, cs[0], next);
                WriteKeptSegment<2, 2u>(modes, cs[1], next);
            } else {
                next = WriteKeptSegment<2, 2u>(modes, cs[1], next);
                WriteKeptSegment<2, 1u>(modes, cs[0], next);
            }
            return;
        }
        // Below the overlap at most one mode has values, and so above it.
        next = WriteKeptSegment<2, 1u>(modes, {cs[0].lo, both.lo - 1}, next);
        next = WriteKeptSegment<2, 2u>(modes, {cs[1].lo, both.lo - 1}, next);
        next = WriteKeptSegment<2, 3u>(modes, both, next);
        next = WriteKeptSegment<2, 1u>(modes, {both.hi + 1, cs[0].hi}, next);
        WriteKeptSegment<2, 2u>(modes, {both.hi + 1, cs[1].hi}, next);
    }
}

// Appends, in (b, c, mode) order, every valid problem of the given modes (one or two, in mode
// order) for a fixed first argument and pair that the crossing choice keeps. The number of modes
// and whether the crossing choice may leave out problems (kFiltered, as the modes' filtered())
// are fixed at compile time, so that the loops over the modes unroll and the sweep without a
// crossing choice stays as lean as it was before there was one. Kept out of line: the
// compiler inlines the arithmetic of each instance only while the function stays small.
template <bool kFiltered, size_t kModes, typename List>
[[gnu::noinline]] void AppendFirstArgument(std::span<ModeSweep, kModes> modes, List& out) {
    const Interval bs = sweep_detail::BsOfModes(std::span<const ModeSweep, kModes>(modes));
    bool exact = true;
    for (const ModeSweep& mode : modes) exact = exact && mode.exact();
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
            if constexpr (kFiltered) {
                size_t runLength = 0;
                for (size_t m = 0; m < modes.size(); ++m) runLength += modes[m].KeptCount(cs[m]);
                out.resize(at + runLength + 1);  // the slot past the run, within the reserve
                WriteKeptRun(modes, cs, out.data() + at);
                out.pop_back();
            } else {
                size_t runLength = 0;
                for (size_t m = 0; m < modes.size(); ++m) {
                    if (!cs[m].empty()) runLength += static_cast<size_t>(cs[m].hi - cs[m].lo + 1);
                }
                out.resize(at + runLength);
                WriteRun(modes, cs, all, out.data() + at);
            }
            continue;
        }
        for (int64_t c = all.lo; c <= all.hi; ++c) {
            for (size_t m = 0; m < modes.size(); ++m) {
                if (c < cs[m].lo || c > cs[m].hi) continue;
                modes[m].template AppendIfKept<kFiltered>(static_cast<int32_t>(c), out);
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
                if (const auto problem =
                        sweep_detail::KeptTwoArgumentProblem(b, pair.op2, c, options)) {
                    catalogue.AddProblem(*problem);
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
        // One more for the slot that WriteKeptRun may write past its run.
        gathered[p].problems.reserve(static_cast<size_t>(CountPairProblems(options, pairs[p])) + 1);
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
            const std::span<ModeSweep, 1> one(modes, 1);
            const std::span<ModeSweep, 2> two(modes, 2);
            if (modes[0].filtered()) {
                modeCount == 1 ? AppendFirstArgument<true>(one, out)
                               : AppendFirstArgument<true>(two, out);
            } else {
                modeCount == 1 ? AppendFirstArgument<false>(one, out)
                               : AppendFirstArgument<false>(two, out);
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
