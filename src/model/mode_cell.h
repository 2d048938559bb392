// The problems of one bracket mode in one cell of the catalogue: a, b, the operations and the
// bracket mode fixed, one problem for each value of c in a set. This is what a filter sees and
// narrows (see problem_filters.h).
#pragma once

#include <cstdint>

#include "model/dudedur_zadanie.h"
#include "model/value_set.h"

namespace dudedur {

struct ModeCell {
    // a, b, op1, op2 and bracketMode of every problem of the cell; c and result vary.
    DudedurZadanie shape;
    // The values of c whose problems are valid and kept by every filter applied so far.
    ValueSet kept;
    // When true, the result of the problem with c is offset + slope * c.
    bool exact = false;
    int64_t offset = 0;
    int64_t slope = 0;
    // The value of a op1 b when shape.LeftFirst(), the left operand of op2.
    int64_t leftValue = 0;
    int32_t addRange = 0;
    int32_t mulRange = 0;

    // The problem with this c, evaluated; valid for every c of `kept`.
    DudedurZadanie ProblemWith(int32_t c) const {
        DudedurZadanie problem = shape;
        problem.c = c;
        if (exact) {
            problem.result = static_cast<int32_t>(offset + slope * c);
            problem.invalid = false;
        } else {
            problem.Evaluate(addRange, mulRange);
        }
        return problem;
    }

    // Keeps the problems for which `keeps(problem)` holds, testing them one by one: for a filter
    // that cannot tell from the cell's shape which values of c it keeps.
    template <typename Keeps>
    void KeepOnly(Keeps&& keeps) {
        ValueSet left;
        kept.ForEach([&](int32_t c) {
            if (keeps(ProblemWith(c))) left.Insert(c);
            return true;
        });
        kept = left;
    }
};

}  // namespace dudedur
