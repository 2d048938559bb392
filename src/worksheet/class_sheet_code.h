// The sheet code of a version of a class sheet, and the request that makes that version again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/status.h"
#include "worksheet/generate_action.h"

namespace dudedur {

// The code of version `version` (from 0) of `request`'s class sheet drawn from `seed`
// (sheet_code.h). Fails only for a request that no front end makes (see EncodeSheetCode).
Result<std::string> ClassSheetCode(const GenerateRequest& request, uint64_t seed, int32_t version);

// The request that makes the version a code holds again, alone: its options and parts, its
// group, or its pupil without a name, and `coded` with its seed and version. A part that had an
// instruction of its own gets its form's. Refuses a code that does not read (DecodeSheetCode),
// and one with exercises drawn anew, which this program does not make again yet.
Result<GenerateRequest> RequestFromSheetCode(std::string_view text);

}  // namespace dudedur
