// The choices that leave out valid problems: today whether a step crosses a ten.
//
// A filter is one small piece: a function that narrows a cell (mode_cell.h), removing from its
// set of c the problems it leaves out. Where the cell's shape tells which values of c it keeps
// (whole ones digits, a bound on c, a bound on the result along the cell's result line) it
// narrows the set at once; otherwise it tests each problem with ModeCell::KeepOnly. The
// catalogue's walk (candidate_walk.h) applies ProblemFilters to every cell it builds, so the
// index, the count and the problems drawn all see the same filtered catalogue. A new filter is a
// new piece here and one more line in ProblemFilters::Narrow, never a new loop over problems.
#pragma once

#include "model/generation_options.h"
#include "model/mode_cell.h"
#include "model/ten_crossing.h"

namespace dudedur {

// Crossing ten: keeps the problems that the choice keeps (see KeepsForCrossing).
void NarrowForCrossing(TenCrossing choice, ModeCell& cell);

class ProblemFilters {
  public:
    explicit ProblemFilters(const GenerationOptions& options) : crossing_(options.crossing) {}

    // Leaves in the cell only the problems that every filter keeps.
    void Narrow(ModeCell& cell) const { NarrowForCrossing(crossing_, cell); }

  private:
    TenCrossing crossing_;
};

}  // namespace dudedur
