// Crossing ten ("Przekraczanie progu dziesiątkowego"): whether an addition or subtraction step
// carries into or borrows from the next ten, and which problems each choice keeps.
#pragma once

#include <cstdint>

#include "model/dudedur_zadanie.h"

namespace dudedur {

enum class TenCrossing : uint8_t {
    kAny,      // "dowolnie": every problem
    kWithout,  // "bez przekraczania": no addition or subtraction step crosses
    kWith,     // "z przekraczaniem": at least one addition or subtraction step crosses
};

// Whether a step "x op y" whose operands have the ones digits xOnes and yOnes crosses a ten. An
// addition crosses when the ones digits sum to more than 10 (8 + 5, 17 + 5; not 7 + 3 or
// 15 + 5); a subtraction when the ones digit of x is not 0 and smaller than that of y (13 - 5;
// not 20 - 5 or 18 - 5). Multiplication, division and kOpNone never cross.
constexpr bool CrossesTenByOnes(int32_t op, int64_t xOnes, int64_t yOnes) {
    if (op == kOpAdd) return xOnes + yOnes > 10;
    if (op == kOpSub) return xOnes != 0 && xOnes < yOnes;
    return false;
}

// Whether the step "x op y" crosses a ten; for non-negative operands.
constexpr bool CrossesTen(int32_t op, int64_t x, int64_t y) {
    return CrossesTenByOnes(op, x % 10, y % 10);
}

constexpr bool IsAdditive(int32_t op) { return op == kOpAdd || op == kOpSub; }

// Whether any addition or subtraction step of the problem crosses a ten, each step taken in its
// order of evaluation with the intermediate value as an operand (6 + 7 - 5 crosses in 6 + 7).
bool AnyStepCrossesTen(const DudedurZadanie& problem);

// Whether the choice keeps the problem. A problem with no addition or subtraction step is kept
// under every choice.
bool KeepsForCrossing(const DudedurZadanie& problem, TenCrossing crossing);

}  // namespace dudedur
