/*
 * Decides crossing ten for whole problems: it evaluates the steps in their order and tests each
 * one with CrossesTen.
 */
#include "model/ten_crossing.h"

namespace dudedur {
namespace {

// The value of one step in plain arithmetic; the problem's rules are not checked here.
int64_t StepValue(int32_t op, int64_t x, int64_t y) {
    switch (op) {
        case kOpAdd:
            return x + y;
        case kOpSub:
            return x - y;
        case kOpMul:
            return x * y;
        case kOpDiv:
            // A zero divisor yields 0 instead of dividing, so the check never divides by zero.
            return y == 0 ? 0 : x / y;
        default:
            return y;
    }
}

}  // namespace

bool AnyStepCrossesTen(const DudedurZadanie& p) {
    if (p.LeftFirst()) {
        // The second step takes the first step's value: 9 - 4 + 8 tests 9 - 4, then 5 + 8, which
        // crosses.
        return CrossesTen(p.op1, p.a, p.b) || CrossesTen(p.op2, StepValue(p.op1, p.a, p.b), p.c);
    }
    // b op2 c is evaluated first, and its value is a's second operand.
    return CrossesTen(p.op2, p.b, p.c) || CrossesTen(p.op1, p.a, StepValue(p.op2, p.b, p.c));
}

bool KeepsForCrossing(const DudedurZadanie& problem, TenCrossing crossing) {
    if (crossing == TenCrossing::kAny) return true;
    if (!IsAdditive(problem.op1) && !IsAdditive(problem.op2)) return true;
    // kWith keeps the problems that have a crossing step, and kWithout those that have none.
    return AnyStepCrossesTen(problem) == (crossing == TenCrossing::kWith);
}

}  // namespace dudedur
