// Whether a changed definition keeps a sheet's exercises. A sheet is all its draw (make_sheet.h):
// when what the draw reads is the same, the same draw makes the same exercises, so a change of
// layout or audience remakes the sheet without losing a row the teacher drew anew.
#pragma once

#include "worksheet/make_sheet.h"
#include "worksheet/sheet_definition.h"

namespace dudedur {

// Whether `draw`, which made a sheet of `before`, makes the same exercises in the first version
// of a sheet of `after`, redrawn rows included. What the draw reads must be the same: each part's
// generation options, form and rows, and the repeats. Layout (sets per page, large print, the
// pupil line, instructions) and the audience (groups, pupils) are not read: the first version is
// drawn before the others. A different number of sets keeps the sets both have only without
// redrawn rows, since those are drawn after every set.
bool DrawKeepsExercises(const SheetDefinition& before, const SheetDefinition& after,
                        const SheetDraw& draw);

}  // namespace dudedur
