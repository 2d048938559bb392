// How a worksheet is printed.
#pragma once

#include <cstdint>

#include "model/problem_draw.h"
#include "worksheet/blank_style.h"
#include "worksheet/exercise_form.h"

namespace dudedur {

// How the worksheet is printed.
struct WorksheetOptions {
    int32_t setCount = 2;                         // "Liczba zestawów"
    int32_t problemsPerSet = 15;                  // "Liczba zadań w zestawie"
    bool twoSetsPerPage = true;                   // "Liczba zestawów na stronie" is "2"
    ExerciseForm form = ExerciseForm::kResult;    // what the pupil fills in
    bool pupilLine = false;                       // "Linia na imię, datę i wynik" above each set
    RepeatScope repeats = RepeatScope::kAllowed;  // "Powtórzenia zadań"
    // "Duży druk", for the youngest: one set to a portrait page whatever `twoSetsPerPage` says,
    // rows in a large font, a drawn box for every blank, the pupil's line above the rows. The
    // front ends hold a set to kMaxLargePrintRows rows (sheet_part.h).
    bool largePrint = false;
    BlankStyle blanks = BlankStyle::kLines;  // "Puste miejsca"

    // Whether two sets share a landscape page: large print always has a page to each set.
    bool TwoSetsOnAPage() const { return twoSetsPerPage && !largePrint; }
    // How the blanks look on the page: large print always draws boxes.
    BlankStyle DrawnBlanks() const { return largePrint ? BlankStyle::kBoxes : blanks; }

    friend bool operator==(const WorksheetOptions&, const WorksheetOptions&) = default;
};

}  // namespace dudedur
