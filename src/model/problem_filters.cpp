#include "model/problem_filters.h"

#include "model/crossing_digits.h"

namespace dudedur {

void NarrowForCrossing(TenCrossing choice, ModeCell& cell) {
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

}  // namespace dudedur
