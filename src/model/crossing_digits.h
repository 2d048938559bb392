// The crossing choice for a cell of problems that differ only in c. Whether such a problem
// crosses a ten depends on c only through its ones digit, so the catalogue's walk decides once
// per cell which ones digits of c the choice keeps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/dudedur_zadanie.h"
#include "model/interval.h"
#include "model/ten_crossing.h"
#include "model/value_set.h"

namespace dudedur {

// A set of ones digits: bit d stands for the numbers whose ones digit is d.
using OnesDigits = uint16_t;
inline constexpr OnesDigits kEveryOnesDigit = 0x3FF;

// The ones digits of y for which "x op y" crosses a ten, x having the ones digit xOnes.
constexpr OnesDigits RightOperandsThatCross(int32_t op, int64_t xOnes) {
    OnesDigits digits = 0;
    for (int32_t y = 0; y < 10; ++y) {
        if (CrossesTenByOnes(op, xOnes, y)) digits |= static_cast<OnesDigits>(1u << y);
    }
    return digits;
}

// "(a op1 b) op2 c", or a problem whose a op1 b is computed first, with t = a op1 b: the ones
// digits of c for which a step crosses.
constexpr OnesDigits CrossingOnesOfCLeftFirst(int32_t op1, int64_t a, int64_t b, int32_t op2,
                                              int64_t t) {
    return CrossesTen(op1, a, b) ? kEveryOnesDigit : RightOperandsThatCross(op2, t % 10);
}

namespace crossing_detail {

// The ones digit of b op c from those of b and c; for op kOpAdd, kOpSub (b - c not negative)
// and kOpMul.
constexpr int32_t OnesOfStep(int32_t op, int32_t bOnes, int32_t cOnes) {
    if (op == kOpAdd) return (bOnes + cOnes) % 10;
    if (op == kOpSub) return (bOnes - cOnes + 10) % 10;
    return (bOnes * cOnes) % 10;
}

constexpr size_t RightFirstIndex(int32_t op1, int64_t aOnes, int32_t op2, int64_t bOnes) {
    return static_cast<size_t>(((op1 * 10 + aOnes) * 5 + op2) * 10 + bOnes);
}

// CrossingOnesOfCRightFirst for every operation and ones digit of a and b.
constexpr std::array<OnesDigits, 2500> kRightFirstCrossing = [] {
    std::array<OnesDigits, 2500> table{};
    for (int32_t op1 = kOpNone; op1 <= kOpDiv; ++op1) {
        for (int32_t aOnes = 0; aOnes < 10; ++aOnes) {
            for (int32_t op2 = kOpNone; op2 <= kOpMul; ++op2) {
                for (int32_t bOnes = 0; bOnes < 10; ++bOnes) {
                    OnesDigits digits = 0;
                    for (int32_t cOnes = 0; cOnes < 10; ++cOnes) {
                        const int32_t tOnes =
                            op2 == kOpNone ? cOnes : OnesOfStep(op2, bOnes, cOnes);
                        if (CrossesTenByOnes(op2, bOnes, cOnes) ||
                            CrossesTenByOnes(op1, aOnes, tOnes)) {
                            digits |= static_cast<OnesDigits>(1u << cOnes);
                        }
                    }
                    table[RightFirstIndex(op1, aOnes, op2, bOnes)] = digits;
                }
            }
        }
    }
    return table;
}();

}  // namespace crossing_detail

// "a op1 (b op2 c)", or a problem whose b op2 c is computed first: the ones digits of c for which
// a step crosses. For op2 other than kOpDiv, and for c with b op2 c not negative.
constexpr OnesDigits CrossingOnesOfCRightFirst(int32_t op1, int64_t a, int32_t op2, int64_t b) {
    return crossing_detail::kRightFirstCrossing[crossing_detail::RightFirstIndex(op1, a % 10, op2,
                                                                                 b % 10)];
}

// The ones digits of c that the choice keeps, given those for which a step crosses and whether
// the problems have an addition or subtraction step at all.
constexpr OnesDigits KeptOnes(OnesDigits crossing, bool additive, TenCrossing choice) {
    if (!additive || choice == TenCrossing::kAny) return kEveryOnesDigit;
    if (choice == TenCrossing::kWith) return crossing;
    return static_cast<OnesDigits>(~crossing & kEveryOnesDigit);
}

constexpr bool HasOnes(OnesDigits digits, int64_t value) { return (digits >> (value % 10)) & 1u; }

namespace crossing_detail {

// ValuesWithOnes for every set of ones digits: one load where the walk narrows a cell.
inline constexpr std::array<ValueSet, kEveryOnesDigit + 1> kValuesWithOnes = [] {
    std::array<ValueSet, kEveryOnesDigit + 1> table{};
    for (size_t digits = 0; digits <= kEveryOnesDigit; ++digits) {
        for (int32_t value = 0; value <= ValueSet::kLargest; ++value) {
            if ((digits >> (value % 10)) & 1u) table[digits].Insert(value);
        }
    }
    return table;
}();

}  // namespace crossing_detail

// Every value from 0 to ValueSet::kLargest whose ones digit is in the set.
constexpr ValueSet ValuesWithOnes(OnesDigits digits) {
    return crossing_detail::kValuesWithOnes[digits & kEveryOnesDigit];
}

}  // namespace dudedur
