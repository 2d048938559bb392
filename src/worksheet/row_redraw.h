// One exercise of a made sheet drawn anew: the teacher swaps an exercise they dislike for another
// of the same kind, and the rest of the sheet stays as it was.
#pragma once

#include <cstdint>
#include <span>

#include "worksheet/worksheet.h"

namespace dudedur {

class RandomSource;

// Draws what a row's form leaves to chance, for a row of `part` showing `row.problem`: today the
// blank (the result, or with the missing-argument form a slot moved to where one number fits),
// and no comparison.
void DrawRowForm(WorksheetRow& row, const WorksheetPart& part, RandomSource& random);

// Replaces row `row` of set `set` with another problem of the same catalogue group (so the same
// operation pair, bracket mode and shape), drawn from `random`, in the same part and form, its
// form drawn again with DrawRowForm. `parts` are the sheet's parts with the catalogues the sheet
// was drawn from, in the sheet's order. The repeats scope of the sheet's options holds: a problem
// used elsewhere in the set, or the sheet, sharing the row's catalogue is taken only when the
// group has no other; then `repeatsRanOut` is set. Returns false, changing nothing, when the
// group holds no other problem or the row does not exist.
bool RedrawRow(Worksheet& worksheet, std::span<const PartSource> parts, int32_t set, int32_t row,
               RandomSource& random);

}  // namespace dudedur
