// How a problem page shows the place where the pupil writes.
#pragma once

#include <cstdint>

namespace dudedur {

// The order is the pick list's ("kreski", "okienka") and the sheet code's.
enum class BlankStyle : uint8_t {
    kLines,  // "__", as sheets always had it
    kBoxes,  // a box drawn on the page, as large print has it
};

}  // namespace dudedur
