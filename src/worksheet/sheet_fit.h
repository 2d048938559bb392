// Whether a sheet's options leave enough exercises: the count of the exercises that fit, as the
// window shows it while the options change, with the warnings of a sheet that cannot keep its
// promises (exercises that must repeat, versions that must share one).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/problem_draw.h"

namespace dudedur {

// The exercises a part of `rows` rows in each of `sets` sets needs so that none repeats within
// `scope`: none needed when repeats are allowed.
int64_t ExercisesNeeded(RepeatScope scope, int32_t sets, int32_t rows);

// One part of a sheet (or a sheet of one kind): the exercises that fit it, its rows in a set, and
// its chosen operations that no exercise holds (OperationsWithoutExercise).
struct PartFit {
    int64_t exercises = 0;
    int32_t rows = 0;
    std::vector<int32_t> withoutExercise = {};
};

// That no exercise of `operation` fits: "Dodawanie: żadne zadanie nie pasuje do wybranych opcji".
std::string NoExerciseOf(int32_t operation);

struct FitReport {
    // "Pasujących zadań: 1 112 935", "Pasujących zadań: 36 · 22 · 462" for a sheet in parts,
    // with its warnings; or the part, or the operation, that no exercise fits.
    std::string text;
    bool warning = false;
};

// The count of `parts` (of a sheet in parts when `inParts`) printed in `sets` sets within the
// repeats `scope`, for `versions` versions of which every kind of row has at least
// `fewestOfAKind` exercises (FewestOfAKind; 0 when not known).
FitReport DescribeFit(std::span<const PartFit> parts, bool inParts, RepeatScope scope, int32_t sets,
                      int32_t versions, int64_t fewestOfAKind);

// A number with its thousands set apart by blanks: "1 112 935".
std::string GroupedDigits(int64_t number);

}  // namespace dudedur
