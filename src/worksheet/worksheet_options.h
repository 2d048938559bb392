// How a worksheet is printed, and what a worksheet run works on and leaves behind.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "model/problem_draw.h"
#include "worksheet/exercise_form.h"

namespace dudedur {

class TRolePDF;
struct Worksheet;

// How the worksheet is printed.
struct WorksheetOptions {
    int32_t setCount = 2;                         // "Liczba zestawów"
    int32_t problemsPerSet = 15;                  // "Liczba zadań w zestawie"
    bool twoSetsPerPage = true;                   // "Liczba zestawów na stronie" is "2"
    ExerciseForm form = ExerciseForm::kResult;    // what the pupil fills in
    bool pupilLine = false;                       // "Linia na imię, datę i wynik" under every set
    RepeatScope repeats = RepeatScope::kAllowed;  // "Powtórzenia zadań"
    // "Duży druk", for the youngest: one set to a portrait page whatever `twoSetsPerPage` says,
    // rows in a large font, a drawn box for every blank, the pupil's line above the rows. The
    // front ends hold a set to kMaxLargePrintRows rows (sheet_part.h).
    bool largePrint = false;

    // Whether two sets share a landscape page: large print always has a page to each set.
    bool TwoSetsOnAPage() const { return twoSetsPerPage && !largePrint; }
};

// What a worksheet run works on and leaves behind: the catalogue of the last worksheet's first
// part, the document component, the moment the last worksheet was begun (0 before the
// first) and the last worksheet itself. The window owns one for the whole run.
struct WorksheetSession {
    Dudedur& model;
    TRolePDF& pdf;
    std::time_t documentTime = 0;
    // The last worksheet drawn, whether or not its document could be written; null before the
    // first.
    std::shared_ptr<const Worksheet> worksheet = nullptr;
    // The versions of the last class sheet, when it was one, in the order of its document (the
    // first is `worksheet`); null otherwise.
    std::shared_ptr<const std::vector<Worksheet>> versions = nullptr;
    // The catalogues of a sheet's parts after the first (which `model` holds), one for each other
    // set of generation options; empty for a sheet of one part.
    std::vector<std::shared_ptr<Dudedur>> partCatalogues = {};
    // The clock that stamps each worksheet; tests set their own.
    std::function<std::time_t()> now = [] { return std::time(nullptr); };
};

}  // namespace dudedur
