// The sweep's candidates. With three arguments, those of one first argument, operation pair and
// bracket mode, narrowed by the rules before any problem is evaluated. Shared by the sweep, which
// files the problems, and the catalogue count, which only counts them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "model/catalogue.h"
#include "model/crossing_digits.h"
#include "model/dudedur_zadanie.h"
#include "model/generation_options.h"
#include "model/interval.h"
#include "model/sweep.h"
#include "model/ten_crossing.h"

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

// The candidates of one bracket mode for a fixed first argument and pair. The rules bound b and,
// once b is fixed, c; where both steps are additions, subtractions or multiplications with a
// known left operand the bound on c is exact, so every candidate in it is valid and its result
// is plain arithmetic. Elsewhere (divisions) the bound is a superset and each candidate is
// evaluated with the full rules.
class ModeSweep {
  public:
    ModeSweep() = default;
    ModeSweep(int32_t a, OperType pair, int32_t bracketMode, int32_t lower, int32_t addRange,
              int32_t mulRange, TenCrossing crossing)
        : addRange_(addRange),
          mulRange_(mulRange),
          sweepBounds_{lower, kSweepUpperBound},
          crossing_(crossing),
          filtered_(crossing != TenCrossing::kAny &&
                    (IsAdditive(pair.op1) || IsAdditive(pair.op2))) {
        problem_.a = a;
        problem_.op1 = pair.op1;
        problem_.op2 = pair.op2;
        problem_.bracketMode = bracketMode;
        leftFirst_ = problem_.LeftFirst();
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
    bool exact() const { return exact_; }
    // Whether the crossing choice may leave out problems of this mode.
    bool filtered() const { return filtered_; }

    // Fixes b and returns the values of c worth trying; all of them are valid when exact().
    Interval FixB(int32_t b) {
        const Interval cs = CandidateCs(b);
        if (filtered_ && exact_ && !cs.empty()) {
            const OnesDigits crossing =
                leftFirst_ ? CrossingOnesOfCLeftFirst(problem_.op1, problem_.a, b, problem_.op2, t_)
                           : CrossingOnesOfCRightFirst(problem_.op1, problem_.a, problem_.op2, b);
            keptOnes_ = KeptOnes(crossing, true, crossing_);
        }
        return cs;
    }

    // For an exact mode with b fixed: whether the crossing choice keeps the problem with this c,
    // and how many of these values of c it keeps.
    bool Keeps(int64_t c) const { return HasOnes(keptOnes_, c); }
    bool KeepsOnes(int64_t ones) const { return (keptOnes_ >> ones) & 1u; }
    size_t KeptCount(Interval cs) const {
        return static_cast<size_t>(CountWithOnes(cs, keptOnes_));
    }

    // Whether the problem with the fixed b and this c is valid.
    // As Evaluate, which it stands for: with b fixed, the first step of a left-first mode is
    // already known to be valid, and divisions of small numbers are looked up.
    bool IsValid(int32_t c) {
        if (exact_) return true;
        problem_.c = c;
        problem_.invalid = false;
        if (leftFirst_) {
            problem_.result = Step(static_cast<int32_t>(t_), c, problem_.op2);
        } else {
            const int32_t t = Step(problem_.b, c, problem_.op2);
            problem_.result = Step(problem_.a, t, problem_.op1);
        }
        return !problem_.invalid;
    }

    // The problem with the fixed b and this c, for an exact mode.
    DudedurZadanie Exact(int64_t c) const {
        return DudedurZadanie{problem_.a,
                              problem_.b,
                              static_cast<int32_t>(c),
                              problem_.op1,
                              problem_.op2,
                              problem_.bracketMode,
                              static_cast<int32_t>(offset_ + slope_ * c),
                              false};
    }

    // Appends the problem with the fixed b and this c when it is valid and, with kFiltered (as
    // filtered()), the crossing choice keeps it.
    template <bool kFiltered, typename List>
    void AppendIfKept(int32_t c, List& out) {
        if (exact_) {
            if (!kFiltered || Keeps(c)) out.push_back(Exact(c));
            return;
        }
        if (IsValid(c) && (!kFiltered || KeepsForCrossing(problem_, crossing_))) {
            out.push_back(problem_);
        }
    }

    // The number of valid problems of this mode for the first argument that the crossing choice
    // keeps.
    size_t Count() {
        size_t count = 0;
        for (int64_t b = bs_.lo; b <= bs_.hi; ++b) count += CountWithB(static_cast<int32_t>(b));
        return count;
    }

    // The number of valid problems of this mode with this b (one of bs()) that the crossing
    // choice keeps. Fixes b.
    size_t CountWithB(int32_t b) {
        const Interval cs = FixB(b);
        if (exact_) return KeptCount(cs);
        size_t count = 0;
        for (int64_t c = cs.lo; c <= cs.hi; ++c) {
            if (IsValid(static_cast<int32_t>(c)) &&
                (!filtered_ || KeepsForCrossing(problem_, crossing_))) {
                ++count;
            }
        }
        return count;
    }

  private:
    // problem_.Apply(x, y, op, ...), with the division of a dividend up to 100 by a divisor from
    // 2 to 10 looked up instead of computed.
    int32_t Step(int32_t x, int32_t y, int32_t op) {
        if (op != kOpDiv || x < 0 || x > kLargestLookedUpDividend || y < 2 ||
            y > kMultiplicativeLimit) {
            return problem_.Apply(x, y, op, addRange_, mulRange_);
        }
        if (x > mulRange_ || y > mulRange_) {
            problem_.invalid = true;
            return 0;
        }
        const SmallQuotient quotient =
            kSmallQuotients[static_cast<size_t>(x)][static_cast<size_t>(y)];
        if (!quotient.exact || quotient.value > kMultiplicativeLimit) problem_.invalid = true;
        return quotient.value;
    }

    // The values of c worth trying once b is fixed.
    Interval CandidateCs(int32_t b) {
        problem_.b = b;
        problem_.invalid = false;
        if (leftFirst_) {
            DudedurZadanie step;
            t_ = step.Apply(problem_.a, b, problem_.op1, addRange_, mulRange_);
            if (step.invalid) return kNothing;
            // result = t op2 c
            slope_ = problem_.op2 == kOpAdd ? 1 : problem_.op2 == kOpSub ? -1 : t_;
            offset_ = problem_.op2 == kOpMul ? 0 : t_;
            return Intersect(RightOperands(problem_.op2, t_, addRange_, mulRange_), sweepBounds_);
        }
        // Where exact, b op2 c is innerOffset + innerSlope * c, and so is the result.
        const int64_t innerOffset = problem_.op2 == kOpMul ? 0 : b;
        const int64_t innerSlope = problem_.op2 == kOpMul ? b : problem_.op2 == kOpSub ? -1 : 1;
        const int64_t a = problem_.a;
        switch (problem_.op1) {
            case kOpAdd:
                offset_ = a + innerOffset;
                slope_ = innerSlope;
                break;
            case kOpSub:
                offset_ = a - innerOffset;
                slope_ = -innerSlope;
                break;
            default:  // kOpMul
                offset_ = a * innerOffset;
                slope_ = a * innerSlope;
                break;
        }
        // c such that t = b op2 c is a valid right operand of op1.
        Interval cs = Intersect(RightOperands(problem_.op2, b, addRange_, mulRange_), sweepBounds_);
        switch (problem_.op2) {
            case kOpAdd:
                return Intersect(cs, {ts_.lo - b, ts_.hi - b});
            case kOpSub:
                return Intersect(cs, {b - ts_.hi, b - ts_.lo});
            case kOpMul:
                if (b == 0) return ts_.lo <= 0 && 0 <= ts_.hi ? cs : kNothing;
                return Intersect(cs, {CeilDiv(ts_.lo, b), FloorDiv(ts_.hi, b)});
            default:
                break;
        }
        return cs;
    }

    int32_t addRange_ = 0;
    int32_t mulRange_ = 0;
    Interval sweepBounds_ = kNothing;
    DudedurZadanie problem_;
    bool leftFirst_ = true;
    bool exact_ = false;
    Interval bs_ = kNothing;
    Interval ts_ = kNothing;
    int64_t t_ = 0;
    // Where exact, the result is offset_ + slope_ * c once b is fixed.
    int64_t offset_ = 0;
    int64_t slope_ = 0;
    TenCrossing crossing_ = TenCrossing::kAny;
    bool filtered_ = false;
    // Where exact, the ones digits of c whose problems the crossing choice keeps once b is fixed.
    OnesDigits keptOnes_ = kEveryOnesDigit;
};

// The bracket modes swept for a first argument and pair, in mode order, written to `modes`;
// returns how many (one or two).
inline size_t ModesFor(const GenerationOptions& options, int32_t a, OperType pair,
                       ModeSweep* modes) {
    auto make = [&](int32_t mode) {
        return ModeSweep(a, pair, mode, SweepLowerBound(options), options.addRange,
                         options.mulRange, options.crossing);
    };
    if (!options.brackets) {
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

// The two-argument candidate "b op c", evaluated, when the rules and the crossing choice keep
// it; nullopt otherwise.
inline std::optional<DudedurZadanie> KeptTwoArgumentProblem(int32_t b, int32_t op, int32_t c,
                                                            const GenerationOptions& options) {
    DudedurZadanie problem;
    problem.b = b;
    problem.c = c;
    problem.op1 = kOpNone;
    problem.op2 = op;
    problem.Evaluate(options.addRange, options.mulRange);
    if (problem.invalid || !KeepsForCrossing(problem, options.crossing)) return std::nullopt;
    return problem;
}

}  // namespace dudedur::sweep_detail
