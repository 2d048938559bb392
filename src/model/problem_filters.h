// The choices that leave out valid problems: whether a step crosses a ten, the smallest argument,
// the smallest result and the times tables. Inline: the walk narrows hundreds of thousands of
// cells.
//
// A filter is one small piece: a function that narrows a cell (mode_cell.h), removing from its
// set of c the problems it leaves out. Where the cell's shape tells which values of c it keeps
// (whole ones digits, a bound on c, a bound on the result along the cell's result line) it
// narrows the set at once; otherwise it tests each problem with ModeCell::KeepOnly. The
// catalogue's walk (candidate_walk.h) applies ProblemFilters to every cell it builds, so the
// index, the count and the problems drawn all see the same filtered catalogue. A new filter is a
// new piece here and one more line in ProblemFilters::Narrow, never a new loop over problems.
#pragma once

#include <cstdint>

#include "model/crossing_digits.h"
#include "model/generation_options.h"
#include "model/mode_cell.h"
#include "model/mode_sweep.h"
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

// The smallest argument: every argument shown, a of a three-argument problem, b and c, is at
// least `least`.
inline void NarrowForMinArgument(int32_t least, ModeCell& cell) {
    if (least <= 0) return;
    const DudedurZadanie& shape = cell.shape;
    const bool aShown = shape.op1 != kOpNone;
    if ((aShown && shape.a < least) || shape.b < least) {
        cell.kept = ValueSet();
        return;
    }
    cell.kept &= ValueSet::Range({least, ValueSet::kLargest});
}

// The smallest result: the problem's result is at least `least`.
inline void NarrowForMinResult(int32_t least, ModeCell& cell) {
    if (least <= 0 || cell.kept.empty()) return;  // no valid problem has a negative result
    if (!cell.exact) {
        cell.KeepOnly([least](const DudedurZadanie& problem) { return problem.result >= least; });
        return;
    }
    // offset + slope * c >= least
    Interval cs = kAnything;
    if (cell.slope > 0) {
        cs.lo = sweep_detail::CeilDiv(least - cell.offset, cell.slope);
    } else if (cell.slope < 0) {
        cs.hi = sweep_detail::FloorDiv(cell.offset - least, -cell.slope);
    } else if (cell.offset < least) {
        cs = kNothing;
    }
    cell.kept &= ValueSet::Range(cs);
}

// Whether the number is one of the tables.
constexpr bool InTables(TableSet tables, int64_t value) {
    return value >= 0 && value <= kMultiplicativeLimit && ((tables >> value) & 1u) != 0;
}

// The numbers of the tables as a set of values.
constexpr ValueSet TableValues(TableSet tables) {
    ValueSet values;
    for (int32_t n = 0; n <= kMultiplicativeLimit; ++n) {
        if (InTables(tables, n)) values.Insert(n);
    }
    return values;
}

// The values of c for which "b op c" is one of the tables; for the c of valid problems (a
// division exact, a difference not negative) and perhaps others.
constexpr ValueSet CsWhoseStepIsInTables(int32_t op, int64_t b, TableSet tables) {
    ValueSet cs;
    const auto insert = [&cs](int64_t c) {
        if (c >= 0 && c <= ValueSet::kLargest) cs.Insert(c);
    };
    for (int64_t t = 0; t <= kMultiplicativeLimit; ++t) {
        if (!InTables(tables, t)) continue;
        switch (op) {
            case kOpAdd:
                insert(t - b);
                break;
            case kOpSub:
                insert(b - t);
                break;
            case kOpMul:
                if (b == 0) return t == 0 ? ValueSet::Range({0, ValueSet::kLargest}) : cs;
                if (t % b == 0) insert(t / b);
                break;
            case kOpDiv:
                if (t == 0) {
                    if (b == 0) return ValueSet::Range({0, ValueSet::kLargest});
                } else if (b % t == 0) {
                    insert(b / t);
                }
                break;
            default:
                insert(t);
                break;
        }
    }
    return cs;
}

// The times tables: a multiplication step keeps a problem when one of its factors is one of the
// tables, a division step when its divisor is. Steps are taken in their order of evaluation, the
// intermediate value as an operand: in (2 + 1) * 4 the factors are 3 and 4.
inline void NarrowForTables(TableSet tables, const ValueSet& tableValues, ModeCell& cell) {
    const DudedurZadanie& shape = cell.shape;
    if (cell.kept.empty() || (!IsMultiplicative(shape.op1) && !IsMultiplicative(shape.op2))) {
        return;
    }
    if (shape.LeftFirst()) {
        // a op1 b, then t op2 c with t = a op1 b: only c varies.
        const bool firstKeeps = shape.op1 == kOpMul
                                    ? InTables(tables, shape.a) || InTables(tables, shape.b)
                                : shape.op1 == kOpDiv ? InTables(tables, shape.b)
                                                      : true;
        if (!firstKeeps) {
            cell.kept = ValueSet();
            return;
        }
        if ((shape.op2 == kOpMul && !InTables(tables, cell.leftValue)) || shape.op2 == kOpDiv) {
            cell.kept &= tableValues;
        }
        return;
    }
    // b op2 c, then a op1 u with u = b op2 c.
    if ((shape.op2 == kOpMul && !InTables(tables, shape.b)) || shape.op2 == kOpDiv) {
        cell.kept &= tableValues;
    }
    if ((shape.op1 == kOpMul && !InTables(tables, shape.a)) || shape.op1 == kOpDiv) {
        cell.kept &= CsWhoseStepIsInTables(shape.op2, shape.b, tables);
    }
}

class ProblemFilters {
  public:
    explicit ProblemFilters(const GenerationOptions& options)
        : crossing_(options.crossing),
          minArgument_(options.minArgument),
          minResult_(options.minResult),
          tables_(options.tables & kAllTables),
          tableValues_(TableValues(tables_)),
          any_(crossing_ != TenCrossing::kAny || minArgument_ > 0 || minResult_ > 0 ||
               tables_ != kAllTables) {}

    // Leaves in the cell only the problems that every filter keeps: those that narrow the set
    // of c at once first, those that may test problem by problem last.
    void Narrow(ModeCell& cell) const {
        if (!any_) return;  // the options leave out nothing
        NarrowForMinArgument(minArgument_, cell);
        if (tables_ != kAllTables) NarrowForTables(tables_, tableValues_, cell);
        NarrowForMinResult(minResult_, cell);
        NarrowForCrossing(crossing_, cell);
    }

  private:
    TenCrossing crossing_;
    int32_t minArgument_;
    int32_t minResult_;
    TableSet tables_;
    ValueSet tableValues_;
    bool any_;  // whether any filter may leave out a problem
};

}  // namespace dudedur
