// The one enumeration of the catalogue. The sweep's candidates fall into cells: with three
// arguments the problems of one operation pair with a and b fixed, with two arguments those of
// one pair with b fixed. A cell holds its kept problems as sets of c, one per bracket mode, built
// from the rules' bounds (mode_sweep.h) and narrowed by every filter (problem_filters.h). The
// catalogue's index and its count both walk the cells here; a problem is made only when it is
// asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/catalogue.h"
#include "model/generation_options.h"
#include "model/mode_cell.h"
#include "model/mode_sweep.h"
#include "model/problem_filters.h"
#include "model/sweep.h"

namespace dudedur {

// The kept problems of one cell, in the sweep's order: c ascending, and for each c bracket mode
// (a op1 b) op2 c before a op1 (b op2 c).
class CandidateCell {
  public:
    bool empty() const { return Values().empty(); }
    int32_t Count() const {
        return modeCount_ == 1 ? modes_[0].kept.Count()
                               : modes_[0].kept.Count() + modes_[1].kept.Count();
    }
    int32_t a() const { return modes_[0].shape.a; }
    int32_t b() const { return modes_[0].shape.b; }
    // The smallest c of the cell's problems; the cell must not be empty.
    int32_t FirstC() const { return Values().Lowest(); }

    // Calls `visit(problem)` for each problem in order while it returns true.
    template <typename Visitor>
    void Visit(Visitor&& visit) const {
        Values().ForEach([&](int32_t c) {
            for (size_t m = 0; m < modeCount_; ++m) {
                if (modes_[m].kept.Contains(c) && !visit(modes_[m].ProblemWith(c))) return false;
            }
            return true;
        });
    }

    // The problem at this place in the cell's order; `rank` must be below Count().
    DudedurZadanie At(int32_t rank) const;

  private:
    friend class CandidateWalk;

    // The values of c of any mode.
    ValueSet Values() const {
        return modeCount_ == 1 ? modes_[0].kept : modes_[0].kept | modes_[1].kept;
    }

    ModeCell modes_[2];
    size_t modeCount_ = 0;
};

// The cells of the options and operation pairs. A cell is named by its pair (an index into the
// pairs) and its number within the pair: (a - lower) * columns + (b - lower) with three
// arguments, b - lower with two, so that a pair's cells in number order hold its problems in
// the sweep's order.
class CandidateWalk {
  public:
    CandidateWalk(const GenerationOptions& options, std::vector<OperType> pairs);

    const std::vector<OperType>& Pairs() const { return pairs_; }
    // The number of cells of each pair.
    size_t CellCount() const { return cells_; }

    // Calls `visit(pair, cell number, cell)` for every cell that keeps a problem: the rows of
    // the sweep's outer loop (a with three arguments, b with two) in ascending order, within a
    // row the pairs in their order, within a pair b ascending. Reports the sweep's progress
    // positions: 0 first, then row + 1 as each row begins.
    template <typename Visitor>
    void ForEachCell(const SweepProgress& progress, Visitor&& visit) const {
        if (progress) progress(0, kSweepUpperBound);
        CandidateCell cell;
        for (int32_t row = lower_; row <= kSweepUpperBound; ++row) {
            if (progress) progress(row + 1, kSweepUpperBound);
            const int32_t a = options_.threeArguments ? row : 0;
            for (size_t p = 0; p < pairs_.size(); ++p) {
                sweep_detail::ModeSweep modes[2];
                const size_t modeCount = sweep_detail::ModesFor(options_, a, pairs_[p], modes);
                Interval bs = sweep_detail::BsOfModes(
                    std::span<const sweep_detail::ModeSweep>(modes, modeCount));
                if (!options_.threeArguments) bs = Intersect(bs, {row, row});
                for (int64_t b = bs.lo; b <= bs.hi; ++b) {
                    FillCell(modes, modeCount, static_cast<int32_t>(b), cell);
                    if (!cell.empty()) visit(p, CellNumber(a, static_cast<int32_t>(b)), cell);
                }
            }
        }
    }

    // One cell, as ForEachCell builds it; also an empty one.
    CandidateCell CellAt(size_t pair, size_t cell) const;

  private:
    size_t CellNumber(int32_t a, int32_t b) const {
        const size_t column = static_cast<size_t>(b - lower_);
        return options_.threeArguments ? static_cast<size_t>(a - lower_) * columns_ + column
                                       : column;
    }
    // Makes `cell` the cell of these modes with this b. Fills the caller's cell in place: the walk
    // builds hundreds of thousands, one after another in the same object.
    void FillCell(const sweep_detail::ModeSweep* modes, size_t modeCount, int32_t b,
                  CandidateCell& cell) const {
        cell.modeCount_ = modeCount;
        for (size_t m = 0; m < modeCount; ++m) {
            modes[m].FillCell(b, cell.modes_[m]);
            filters_.Narrow(cell.modes_[m]);
        }
    }

    GenerationOptions options_;
    std::vector<OperType> pairs_;
    ProblemFilters filters_;
    int32_t lower_ = 0;
    size_t columns_ = 0;  // values of b
    size_t cells_ = 0;
};

}  // namespace dudedur
