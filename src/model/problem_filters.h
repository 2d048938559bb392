// The choices that leave out valid problems: today whether a step crosses a ten. Inline: the
// walk narrows hundreds of thousands of cells.
//
// A filter is one small piece: a function that narrows a cell (mode_cell.h), removing from its
// set of c the problems it leaves out. Where the cell's shape tells which values of c it keeps
// (whole ones digits, a bound on c, a bound on the result along the cell's result line) it
// narrows the set at once; otherwise it tests each problem with ModeCell::KeepOnly. The
// catalogue's walk (candidate_walk.h) applies ProblemFilters to every cell it builds, so the
// index, the count and the problems drawn all see the same filtered catalogue. A new filter is a
// new piece here and one more line in ProblemFilters::Narrow, never a new loop over problems.
#pragma once

#include "model/crossing_digits.h"
#include "model/generation_options.h"
#include "model/mode_cell.h"
#include "model/ten_crossing.h"

namespace dudedur {

// Crossing ten: keeps the problems that the choice keeps (see KeepsForCrossing).
inline void NarrowForCrossing(TenCrossing choice, ModeCell& cell) {
    const DudedurZadanie& shape = cell.shape;
    if (choice == TenCrossing::kAny || cell.kept.empty()) return;
    if (!IsAdditive(shape.op1) && !IsAdditive(shape.op2)) return;
    if (!cell.exact) {
        // A division: the ones digit of its quotient does not follow from those of its operands.
        cell.KeepOnly(
            [choice](const DudedurZadanie& problem) { return KeepsForCrossing(problem, choice); });
        return;
    }
    const OnesDigits crossing =
        shape.LeftFirst()
            ? CrossingOnesOfCLeftFirst(shape.op1, shape.a, shape.b, shape.op2, cell.leftValue)
            : CrossingOnesOfCRightFirst(shape.op1, shape.a, shape.op2, shape.b);
    cell.kept &= ValuesWithOnes(KeptOnes(crossing, true, choice));
}

class ProblemFilters {
  public:
    explicit ProblemFilters(const GenerationOptions& options)
        : crossing_(options.crossing), any_(crossing_ != TenCrossing::kAny) {}

    // Leaves in the cell only the problems that every filter keeps.
    void Narrow(ModeCell& cell) const {
        if (!any_) return;  // the options leave out nothing
        NarrowForCrossing(crossing_, cell);
    }

  private:
    TenCrossing crossing_;
    bool any_;  // whether any filter may leave out a problem
};

}  // namespace dudedur
