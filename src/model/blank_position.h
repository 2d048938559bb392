// Where the pupil's blank goes so that the row has exactly one right answer.
#pragma once

#include <cstdint>

#include "model/dudedur_zadanie.h"
#include "model/zestaw.h"

namespace dudedur {

// Numbers above this are never tried for a blank: a number fits more than one way only through
// multiplying by 0 or dividing 0, and then every number does, so a larger bound changes nothing.
inline constexpr int32_t kLargestBlankValue = 1000;

// Whether exactly one whole number from 0 to kLargestBlankValue fits argument slot 1, 2 or 3
// (a, b, c) of the problem: put in that slot, it makes the expression evaluate to the problem's
// result with no negative step, no division by zero and no division with a remainder. The
// chosen ranges play no part (the pupil does not know them), so division by 1 and factors above
// 10 are fine here. False for any other slot.
bool HasOneAnswer(const DudedurZadanie& problem, BlankPosition slot);

// The blank for a row where `drawn` was drawn: the result stays the result; an argument slot
// stays when it has one answer, else the blank moves to the first other argument slot (1, 2, 3;
// only 2 and 3 for a two-argument problem) that has one, else to the result. Takes no random
// number.
BlankPosition UniqueBlank(const DudedurZadanie& problem, BlankPosition drawn, bool threeArguments);

}  // namespace dudedur
