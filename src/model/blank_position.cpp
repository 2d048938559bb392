/*
 * Decides where a row's blank can go so the pupil has exactly one answer. Every value from 0 to
 * kLargestBlankValue is tried in a slot, the problem is evaluated in whole numbers in its bracket
 * order, and the fits are counted.
 */
#include "model/blank_position.h"

#include <optional>

namespace dudedur {
namespace {

// One step in whole numbers, or nothing when it goes negative, divides by zero or leaves a
// remainder.
std::optional<int64_t> Step(int32_t op, int64_t x, int64_t y) {
    switch (op) {
        case kOpAdd:
            return x + y;
        case kOpSub:
            if (x < y) return std::nullopt;
            return x - y;
        case kOpMul:
            return x * y;
        case kOpDiv:
            if (y == 0 || x % y != 0) return std::nullopt;
            return x / y;
        // Any other op, such as kOpNone, yields y alone, so a two-argument problem ignores a and
        // evaluates as b op2 c.
        default:
            return y;
    }
}

// Whether the problem, with its arguments a, b and c, evaluates to its result.
bool Fits(const DudedurZadanie& p, int64_t a, int64_t b, int64_t c) {
    std::optional<int64_t> value;
    // Left first is (a op1 b) op2 c, else a op1 (b op2 c). For 2 + 3 × 4 these give 20 and 14.
    if (p.LeftFirst()) {
        const std::optional<int64_t> t = Step(p.op1, a, b);
        if (t) value = Step(p.op2, *t, c);
    } else {
        const std::optional<int64_t> t = Step(p.op2, b, c);
        if (t) value = Step(p.op1, a, *t);
    }
    return value && *value == p.result;
}

}  // namespace

bool HasOneAnswer(const DudedurZadanie& problem, BlankPosition slot) {
    if (slot < 1 || slot > 3) return false;
    int32_t fitting = 0;
    for (int64_t v = 0; v <= kLargestBlankValue; ++v) {
        const bool fits = Fits(problem, slot == 1 ? v : problem.a, slot == 2 ? v : problem.b,
                               slot == 3 ? v : problem.c);
        // Stops at the second fit. With 0 × ? = 0, both 0 and 1 fit, so the check ends at v = 1.
        if (fits && ++fitting > 1) return false;
    }
    return fitting == 1;
}

BlankPosition UniqueBlank(const DudedurZadanie& problem, BlankPosition drawn, bool threeArguments) {
    if (drawn == kBlankResult) return kBlankResult;
    // Slot 1 is skipped for two-argument problems because a plays no part. For 0 × 5 = 0 with the
    // blank on 5, every value fits, so the blank moves to slot 2, where only 0 fits.
    const BlankPosition firstSlot = threeArguments ? 1 : 2;
    if (drawn >= firstSlot && HasOneAnswer(problem, drawn)) return drawn;
    for (BlankPosition slot = firstSlot; slot <= 3; ++slot) {
        if (slot != drawn && HasOneAnswer(problem, slot)) return slot;
    }
    return kBlankResult;
}

}  // namespace dudedur
