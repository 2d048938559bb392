// A part of a sheet: rows of one kind under their own instruction. Every set of the sheet holds
// the parts in order.
#pragma once

#include <cstdint>
#include <string>

#include "model/generation_options.h"
#include "worksheet/exercise_form.h"

namespace dudedur {

inline constexpr int32_t kMaxSheetParts = 4;
// The rows a set holds at most, its parts together.
inline constexpr int32_t kMaxRowsPerSet = 18;
// In large print, its parts together.
inline constexpr int32_t kMaxLargePrintRows = 10;
constexpr int32_t MaxRowsPerSet(bool largePrint) {
    return largePrint ? kMaxLargePrintRows : kMaxRowsPerSet;
}

struct SheetPart {
    GenerationOptions generation;
    ExerciseForm form = ExerciseForm::kResult;
    int32_t problems = 15;
    std::string instruction = {};  // printed above the part's rows
};

}  // namespace dudedur
