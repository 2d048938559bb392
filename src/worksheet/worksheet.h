// A worksheet as a value: every set with its rows, each row the problem and the blank the pupil
// fills in, and what the pages print besides the options. MakeWorksheet makes every random choice
// of a worksheet and returns one; the pages are then drawn from it alone (worksheet_pages.h), on a
// PDF or as pictures, as often as needed and without another random number.
#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "model/dudedur_zadanie.h"
#include "model/zestaw.h"
#include "worksheet/exercise_form.h"
#include "worksheet/worksheet_options.h"

namespace dudedur {

class Dudedur;
class RandomSource;

struct WorksheetRow {
    DudedurZadanie problem;
    // Where the problem stands in the catalogue it was drawn from.
    int32_t group = 0;
    int32_t index = 0;
    // The element the pupil fills in, after the blank was moved to where one number fits.
    BlankPosition blank = kBlankResult;
    // The part of the sheet the row belongs to (0 on a sheet of one part).
    int32_t part = 0;
    // In a comparison row: the sign the pupil writes and the number the exercise is compared with.
    ComparisonSign sign = ComparisonSign::kNone;
    int32_t compared = 0;
};

struct WorksheetSet {
    std::vector<WorksheetRow> rows;
};

struct Worksheet {
    WorksheetOptions options;
    bool threeArguments = false;   // the rows show slot 1 and the first operator
    std::time_t documentTime = 0;  // the moment the pages' header shows
    std::vector<WorksheetSet> sets;
    // Whether problems had to repeat although the options forbid repeats: the catalogue held
    // fewer problems than the scope needed.
    bool repeatsRanOut = false;
};

// Draws `options.setCount` sets of `options.problemsPerSet` rows from the catalogue, which must
// hold at least one problem, and records them in its set list as well. Per row, in this order:
// the group, the problem within the group (each drawn again while the repeats scope forbids
// the one drawn), then the draws of the row's form (DrawRowForm, row_form.h). Nothing else is
// drawn.
Worksheet MakeWorksheet(Dudedur& catalogue, const WorksheetOptions& options, bool threeArguments,
                        std::time_t documentTime, RandomSource& random);

}  // namespace dudedur
