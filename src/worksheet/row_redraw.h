// One exercise of a made sheet drawn anew: the teacher swaps an exercise they dislike for another
// of the same kind, and the rest of the sheet stays as it was.
#pragma once

#include <cstdint>
#include <span>

#include "worksheet/worksheet.h"

namespace dudedur {

class RandomSource;

// An exercise drawn anew after the sheet was made: row `row` of set `set`, both from 0, the rows
// numbered through the set's parts.
struct RowRedraw {
    int32_t set = 0;
    int32_t row = 0;

    friend bool operator==(const RowRedraw&, const RowRedraw&) = default;
};

// Replaces row `row` of set `set` with another problem of the same catalogue group (so the same
// operation pair, bracket mode and shape), drawn from `random`, in the same part and form, its
// form drawn again (row_form.h). `parts` are the sheet's parts with the catalogues the sheet
// was drawn from, in the sheet's order. The repeats scope of the sheet's options holds: a problem
// used elsewhere in the set, or the sheet, sharing the row's catalogue is taken only when the
// group has no other; then `repeatsRanOut` is set. Returns false, changing nothing, when the
// group holds no other problem or the row does not exist.
bool RedrawRow(Worksheet& worksheet, std::span<const PartSource> parts, int32_t set, int32_t row,
               RandomSource& random);

}  // namespace dudedur
