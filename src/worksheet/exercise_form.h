// The forms an exercise takes on the page: what the pupil fills in.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "worksheet/blank_style.h"

namespace dudedur {

enum class ExerciseForm : int32_t {
    kResult,    // "7 + 5 = __": the result
    kArgument,  // "7 + __ = 12": one argument, where exactly one number fits
    kMixed,     // the result or an argument, drawn for each row
    kCompare,   // "7 + 5 __ 12": one of <, > and =
};

// The sign a comparison row asks for, as it prints.
enum class ComparisonSign : char { kNone = 0, kLess = '<', kEqual = '=', kGreater = '>' };

inline constexpr std::array<ExerciseForm, 4> kExerciseForms = {
    ExerciseForm::kResult, ExerciseForm::kArgument, ExerciseForm::kMixed, ExerciseForm::kCompare};

// The instruction a part of a sheet prints above its rows unless the teacher wrote another. A
// form with blanks names boxes only where the page draws them (`blanks` as the page shows them:
// WorksheetOptions::DrawnBlanks).
constexpr std::string_view DefaultInstruction(ExerciseForm form, BlankStyle blanks) {
    switch (form) {
        case ExerciseForm::kResult:
            return "Oblicz.";
        case ExerciseForm::kArgument:
        case ExerciseForm::kMixed:
            return blanks == BlankStyle::kBoxes ? "Uzupełnij okienka." : "Uzupełnij.";
        case ExerciseForm::kCompare:
            return "Wpisz znak <, > lub =.";
    }
    return "";
}

}  // namespace dudedur
