// Which element of a problem the pupil fills in. A worksheet's row records it with the problem it
// shows (worksheet.h).
#pragma once

#include <cstdint>

namespace dudedur {

// Which element of a problem the pupil fills in: 1, 2 or 3 for that argument slot (a, b, c), or
// kBlankResult for the result.
using BlankPosition = int32_t;
inline constexpr BlankPosition kBlankResult = -1;

}  // namespace dudedur
