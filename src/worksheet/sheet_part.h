// A part of a sheet: rows of one kind under their own instruction. Every set of the sheet holds
// the parts in order.
#pragma once

#include <cstdint>
#include <string>

#include "common/sheet_limits.h"
#include "model/generation_options.h"
#include "worksheet/exercise_form.h"

namespace dudedur {

struct SheetPart {
    GenerationOptions generation;
    ExerciseForm form = ExerciseForm::kResult;
    int32_t problems = 15;
    std::string instruction = {};  // printed above the part's rows

    friend bool operator==(const SheetPart&, const SheetPart&) = default;
};

}  // namespace dudedur
