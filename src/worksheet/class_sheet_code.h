// The sheet code of a version of a class sheet, and the request that makes that version again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/status.h"
#include "worksheet/generate_action.h"

namespace dudedur {

// The code of version `version` (from 0) of `request`'s class sheet drawn from `seed`, with its
// redrawn exercises (sheet_code.h). Fails only for a request that no front end makes (see
// EncodeSheetCode; the window redraws at most kMaxCodedRedraws exercises of a class sheet).
Result<std::string> ClassSheetCode(const GenerateRequest& request, uint64_t seed, int32_t version);

// The request that makes the version a code holds again, alone: its options and parts, its
// group, or its pupil without a name, `coded` with its seed and version, and the exercises drawn
// anew. A part that had an instruction of its own gets its form's. Refuses a code that does not
// read (DecodeSheetCode).
Result<GenerateRequest> RequestFromSheetCode(std::string_view text);

}  // namespace dudedur
