// The form a row of a worksheet takes: where its blank goes, or which sign it asks for and the
// number its exercise is compared with. Every random choice of a row's form is made here.
#pragma once

#include <cstdint>

#include "model/dudedur_zadanie.h"
#include "model/zestaw.h"
#include "worksheet/exercise_form.h"

namespace dudedur {

class RandomSource;

// The number a comparison row shows differs from the result by 1 to this much ("<" and ">"),
// and stays within kLeastCompared to kMostCompared.
inline constexpr int32_t kLargestComparisonOffset = 5;
inline constexpr int32_t kLeastCompared = 0;
inline constexpr int32_t kMostCompared = 100;

struct RowForm {
    // The element the pupil fills in, after the mend; the result in a comparison row.
    BlankPosition blank = kBlankResult;
    // In a comparison row: the sign the pupil writes and the number on the right.
    ComparisonSign sign = ComparisonSign::kNone;
    int32_t compared = 0;
};

// Makes every random choice of the form of a row that shows `problem`, right after the problem
// was drawn. The draws, in this order:
// - result: none.
// - argument: the blank's slot, InRange(1, 3) with three arguments, else InRange(2, 3); the slot
//   then moves, without drawing, to where exactly one number fits, or to the result
//   (UniqueBlank).
// - mixed: one draw, the result or an argument slot with equal chance; for an argument slot,
//   then the draws and the mend of `argument`.
// - compare: the sign, <, = or > with equal chance, drawn again while it cannot be made (">"
//   with result 0, "<" with result 100: no number 1 to kLargestComparisonOffset away on that
//   side stays within the bounds); then, for "<" and ">", the offset from the result, drawn with
//   equal chance among those that keep the number within the bounds, and not drawn when only one
//   does. "=" compares with the result itself. A result above kMostCompared, which only ranges
//   beyond the window's give, raises the upper bound to the result, so such a row is never "<".
// A draw with equal chance among n choices takes one uniform number u and picks choice
// floor(u * n).
RowForm DrawRowForm(const DudedurZadanie& problem, ExerciseForm form, bool threeArguments,
                    RandomSource& random);

}  // namespace dudedur
