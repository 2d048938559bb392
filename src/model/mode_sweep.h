// The candidates of one first argument, operation pair and bracket mode, narrowed by the rules
// before any problem is evaluated: the bounds on b, and for each b the valid values of c as a
// cell (mode_cell.h). The catalogue's walk (candidate_walk.h) builds every cell from these.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/catalogue.h"
#include "model/dudedur_zadanie.h"
#include "model/generation_options.h"
#include "model/interval.h"
#include "model/mode_cell.h"
#include "model/sweep.h"
#include "model/value_set.h"

namespace dudedur::sweep_detail {

// The values that a step may take as its left operand x.
inline Interval LeftOperands(int32_t op, int32_t addRange, int32_t mulRange) {
    switch (op) {
        case kOpAdd:
        case kOpSub:
            return {-kUnbounded, addRange};
        case kOpMul:
            return {-kUnbounded, kMultiplicativeLimit};
        case kOpDiv:
            return {-kUnbounded, mulRange};
        default:
            return kAnything;
    }
}

// A superset of the right operands y for which the step "x op y" is valid. Every candidate found
// through these intervals is still evaluated with the full rules; the intervals only skip
// candidates that are certain to fail.
inline Interval RightOperands(int32_t op, int64_t x, int32_t addRange, int32_t mulRange) {
    switch (op) {
        case kOpAdd:
            if (x > addRange) return kNothing;
            return {-kUnbounded, std::min<int64_t>(addRange, addRange - x)};
        case kOpSub:
            if (x > addRange) return kNothing;
            return {x - addRange, std::min<int64_t>(x, addRange)};
        case kOpMul:
            if (x > kMultiplicativeLimit || mulRange < 0) return kNothing;
            if (x > 0) return {-kUnbounded, std::min<int64_t>(kMultiplicativeLimit, mulRange / x)};
            return {-kUnbounded, kMultiplicativeLimit};
        case kOpDiv:
            if (x > mulRange) return kNothing;
            return {2, std::min<int64_t>(kMultiplicativeLimit, mulRange)};
        default:
            return kAnything;
    }
}

// Division rounding down and up, for a positive divisor.
inline int64_t FloorDiv(int64_t x, int64_t y) { return x >= 0 ? x / y : -((-x + y - 1) / y); }
inline int64_t CeilDiv(int64_t x, int64_t y) { return x >= 0 ? (x + y - 1) / y : -(-x / y); }

// Quotients x : y for x up to kLargestLookedUpDividend and y up to kMultiplicativeLimit (a valid
// division never has a larger dividend), and whether they leave no remainder.
inline constexpr int32_t kLargestLookedUpDividend = kMultiplicativeLimit * kMultiplicativeLimit;
struct SmallQuotient {
    int8_t value;
    bool exact;
};
inline constexpr auto kSmallQuotients = [] {
    std::array<std::array<SmallQuotient, kMultiplicativeLimit + 1>, kLargestLookedUpDividend + 1>
        table{};
    for (int32_t x = 0; x <= kLargestLookedUpDividend; ++x) {
        for (int32_t y = 1; y <= kMultiplicativeLimit; ++y) {
            table[x][y] = {static_cast<int8_t>(x / y), x % y == 0};
        }
    }
    return table;
}();

// The divisors y from 2 to 10 that divide x up to kLargestLookedUpDividend with a quotient of at
// most 10, whatever the multiplication range: a superset of the valid divisions of x. No larger
// dividend has any.
inline constexpr auto kSmallDivisors = [] {
    std::array<ValueSet, kLargestLookedUpDividend + 1> table{};
    for (int32_t x = 0; x <= kLargestLookedUpDividend; ++x) {
        for (int32_t y = 2; y <= kMultiplicativeLimit; ++y) {
            if (kSmallQuotients[x][y].exact &&
                kSmallQuotients[x][y].value <= kMultiplicativeLimit) {
                table[x].Insert(y);
            }
        }
    }
    return table;
}();
inline ValueSet SmallDivisors(int64_t x) {
    return x >= 0 && x <= kLargestLookedUpDividend ? kSmallDivisors[static_cast<size_t>(x)]
                                                   : ValueSet();
}

// The candidates of one bracket mode for a fixed first argument and pair; with two arguments a
// is 0 and op1 kOpNone. The rules bound b and, once b is fixed, c; where no step is a division
// the bound on c is exact, so every candidate in it is valid and its result is plain arithmetic.
// Elsewhere the bound is a superset and each candidate is evaluated with the full rules.
class ModeSweep {
  public:
    ModeSweep() = default;
    ModeSweep(int32_t a, OperType pair, int32_t bracketMode, int32_t lower, int32_t addRange,
              int32_t mulRange)
        : addRange_(addRange), mulRange_(mulRange), sweepBounds_{lower, kSweepUpperBound} {
        shape_.a = a;
        shape_.op1 = pair.op1;
        shape_.op2 = pair.op2;
        shape_.bracketMode = bracketMode;
        leftFirst_ = shape_.LeftFirst();
        if (leftFirst_) {
            // a op1 b first; its value t is the left operand of op2.
            bs_ = Intersect(RightOperands(pair.op1, a, addRange, mulRange), sweepBounds_);
            exact_ = pair.op2 != kOpDiv;
            return;
        }
        // b op2 c first; its value t is the right operand of op1.
        const Interval as = LeftOperands(pair.op1, addRange, mulRange);
        ts_ = RightOperands(pair.op1, a, addRange, mulRange);
        if (a < as.lo || a > as.hi || ts_.empty()) {
            bs_ = kNothing;
            return;
        }
        bs_ = Intersect(LeftOperands(pair.op2, addRange, mulRange), sweepBounds_);
        exact_ = pair.op1 != kOpDiv && pair.op2 != kOpDiv;
    }

    // The values of b worth trying.
    Interval bs() const { return bs_; }

    // Makes `cell` the valid problems with this b, before any filter; none for a b outside
    // bs(). Fills the caller's cell in place: the walk builds hundreds of thousands.
    void FillCell(int32_t b, ModeCell& cell) const {
        cell.shape = shape_;
        cell.shape.b = b;
        cell.kept = ValueSet();
        cell.exact = exact_;
        cell.offset = cell.slope = cell.leftValue = 0;
        cell.addRange = addRange_;
        cell.mulRange = mulRange_;
        if (b < bs_.lo || b > bs_.hi) return;
        const Interval cs = leftFirst_ ? LeftFirstCs(cell) : RightFirstCs(cell);
        if (exact_) {
            cell.kept = ValueSet::Range(cs);
            return;
        }
        ValueSet candidates = ValueSet::Range(cs);
        // The divisor c of a division "x : c", x known: only the divisors of x can pass.
        if (shape_.op2 == kOpDiv) candidates &= SmallDivisors(leftFirst_ ? cell.leftValue : b);
        candidates.ForEach([&](int32_t c) {
            if (IsValid(cell, c)) cell.kept.Insert(c);
            return true;
        });
    }

  private:
    // problem.Apply(x, y, op, ...), with the division of a dividend up to 100 by a divisor from 2
    // to 10 looked up instead of computed.
    int32_t Step(DudedurZadanie& problem, int32_t x, int32_t y, int32_t op) const {
        if (op != kOpDiv || x < 0 || x > kLargestLookedUpDividend || y < 2 ||
            y > kMultiplicativeLimit) {
            return problem.Apply(x, y, op, addRange_, mulRange_);
        }
        if (x > mulRange_ || y > mulRange_) {
            problem.invalid = true;
            return 0;
        }
        const SmallQuotient quotient =
            kSmallQuotients[static_cast<size_t>(x)][static_cast<size_t>(y)];
        if (!quotient.exact || quotient.value > kMultiplicativeLimit) problem.invalid = true;
        return quotient.value;
    }

    // Whether the cell's problem with this c is valid. As Evaluate, which it stands for: the
    // first step of a left-first mode is already known to be valid.
    bool IsValid(const ModeCell& cell, int32_t c) const {
        DudedurZadanie problem = cell.shape;
        problem.c = c;
        problem.invalid = false;
        if (leftFirst_) {
            Step(problem, static_cast<int32_t>(cell.leftValue), c, problem.op2);
        } else {
            const int32_t t = Step(problem, problem.b, c, problem.op2);
            Step(problem, problem.a, t, problem.op1);
        }
        return !problem.invalid;
    }

    // "(a op1 b) op2 c", or a problem whose a op1 b is computed first: the values of c worth
    // trying; sets the cell's left value and, where exact, its result line.
    Interval LeftFirstCs(ModeCell& cell) const {
        DudedurZadanie step;
        const int64_t t = step.Apply(shape_.a, cell.shape.b, shape_.op1, addRange_, mulRange_);
        if (step.invalid) return kNothing;
        cell.leftValue = t;
        // result = t op2 c
        cell.slope = shape_.op2 == kOpAdd ? 1 : shape_.op2 == kOpSub ? -1 : t;
        cell.offset = shape_.op2 == kOpMul ? 0 : t;
        return Intersect(RightOperands(shape_.op2, t, addRange_, mulRange_), sweepBounds_);
    }

    // "a op1 (b op2 c)", or a problem whose b op2 c is computed first: the values of c for which
    // t = b op2 c is a valid right operand of op1; where exact, sets the cell's result line.
    Interval RightFirstCs(ModeCell& cell) const {
        const int64_t a = shape_.a;
        const int64_t b = cell.shape.b;
        // Where exact, b op2 c is innerOffset + innerSlope * c, and so is the result.
        const int64_t innerOffset = shape_.op2 == kOpMul ? 0 : b;
        const int64_t innerSlope = shape_.op2 == kOpMul ? b : shape_.op2 == kOpSub ? -1 : 1;
        switch (shape_.op1) {
            case kOpNone:
                cell.offset = innerOffset;
                cell.slope = innerSlope;
                break;
            case kOpAdd:
                cell.offset = a + innerOffset;
                cell.slope = innerSlope;
                break;
            case kOpSub:
                cell.offset = a - innerOffset;
                cell.slope = -innerSlope;
                break;
            case kOpMul:
                cell.offset = a * innerOffset;
                cell.slope = a * innerSlope;
                break;
            default:  // a division: not exact, every problem is evaluated
                break;
        }
        const Interval cs =
            Intersect(RightOperands(shape_.op2, b, addRange_, mulRange_), sweepBounds_);
        switch (shape_.op2) {
            case kOpAdd:
                return Intersect(cs, {ts_.lo - b, ts_.hi - b});
            case kOpSub:
                return Intersect(cs, {b - ts_.hi, b - ts_.lo});
            case kOpMul:
                if (b == 0) return ts_.lo <= 0 && 0 <= ts_.hi ? cs : kNothing;
                return Intersect(cs, {CeilDiv(ts_.lo, b), FloorDiv(ts_.hi, b)});
            default:
                return cs;
        }
    }

    int32_t addRange_ = 0;
    int32_t mulRange_ = 0;
    Interval sweepBounds_ = kNothing;
    DudedurZadanie shape_;  // a, op1, op2 and bracketMode
    bool leftFirst_ = true;
    bool exact_ = false;
    Interval bs_ = kNothing;
    // Where b op2 c is computed first: the values it may take as the right operand of op1.
    Interval ts_ = kNothing;
};

// The bracket modes swept for a first argument and pair, in mode order, written to `modes`;
// returns how many (one or two). Two-argument problems have no brackets.
inline size_t ModesFor(const GenerationOptions& options, int32_t a, OperType pair,
                       ModeSweep* modes) {
    auto make = [&](int32_t mode) {
        return ModeSweep(a, pair, mode, SweepLowerBound(options), options.addRange,
                         options.mulRange);
    };
    if (!options.brackets || !options.threeArguments) {
        modes[0] = make(kBracketsNone);
        return 1;
    }
    modes[0] = make(kBracketsLeft);
    // (a + b) + c only: a + (b + c) would repeat it.
    if (pair.op1 == kOpAdd && pair.op2 == kOpAdd) return 1;
    modes[1] = make(kBracketsRight);
    return 2;
}

// The values of b worth trying in any of the modes.
template <size_t kModes>
Interval BsOfModes(std::span<const ModeSweep, kModes> modes) {
    Interval bs = kNothing;
    for (const ModeSweep& mode : modes) bs = Hull(bs, mode.bs());
    return bs;
}

}  // namespace dudedur::sweep_detail
