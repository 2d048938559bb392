// A worksheet as a value: every set with its rows, each row the problem and the blank the pupil
// fills in, the parts the rows belong to, and what the pages print besides the options.
// MakeWorksheet makes every random choice of a worksheet and returns one; the pages are then drawn
// from it alone (worksheet_pages.h), on a PDF or as pictures, as often as needed and without
// another random number.
#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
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

// How the rows of one part of a worksheet print. A worksheet of one part prints no instruction.
struct WorksheetPart {
    bool threeArguments = false;  // the rows show slot 1 and the first operator
    ExerciseForm form = ExerciseForm::kResult;
    int32_t problems = 0;          // the part's rows in every set
    std::string instruction = {};  // the line above the part's rows; none when empty
};

struct Worksheet {
    WorksheetOptions options;
    std::vector<WorksheetPart> parts;
    std::time_t documentTime = 0;  // the moment the pages' header shows
    std::vector<WorksheetSet> sets;
    // Whether problems had to repeat although the options forbid repeats: the catalogue held
    // fewer problems than the scope needed.
    bool repeatsRanOut = false;
    // Who a version of a class sheet is for, both empty on a sheet of its own: the group, printed
    // beside every set's heading ("Grupa A"), or the pupil, whose name the pupil line holds. Each
    // heads the version's blocks on the answers pages.
    std::string group = {};
    std::string pupil = {};
    int32_t pupilNumber = 0;  // the pupil's place in the class list, from 1; 0 for no pupil
    // The code that makes the version again, in the footer of its problem pages; none when empty.
    std::string code = {};
};

// One part to draw: the catalogue its rows come from, which must hold at least one problem, and
// how they print. Parts that draw from the same catalogue share its repeats scope.
struct PartSource {
    const Dudedur* catalogue = nullptr;
    WorksheetPart part;
};

// Draws `options.setCount` sets; each holds the parts in order, `part.problems` rows of each.
// Changes no catalogue. Per row, in this order: the group, the problem within the group (each drawn
// again while the repeats scope forbids the one drawn), then the draws of the row's form in its
// part's form (DrawRowForm, row_form.h). Nothing else is drawn. The worksheet's
// `options.problemsPerSet` is the rows of a set, its parts together.
Worksheet MakeWorksheet(std::span<const PartSource> parts, const WorksheetOptions& options,
                        std::time_t documentTime, RandomSource& random);

// A worksheet of one part: `options.problemsPerSet` rows per set in `options.form`, without an
// instruction line.
Worksheet MakeWorksheet(const Dudedur& catalogue, const WorksheetOptions& options,
                        bool threeArguments, std::time_t documentTime, RandomSource& random);

}  // namespace dudedur
