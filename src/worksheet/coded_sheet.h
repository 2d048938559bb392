// A sheet's definition and draw as a sheet code holds them (sheet_code.h), both ways: the code of
// each version of a sheet, and the definition and draw that make a code's version again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/status.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_definition.h"

namespace dudedur {

// The code of version `version` (from 0) of the sheet of `definition` and `draw`. Fails only for a
// sheet no code holds (see EncodeSheetCode): more redraws than kMaxCodedRedraws, say.
Result<std::string> SheetCodeOf(const SheetDefinition& spec, const SheetDraw& draw,
                                int32_t version);

// What a code makes again: the definition (through SheetDefinitionFrom) with its group, or its
// pupil without a name, and the draw with its redraws, its version and the code as this program
// prints it. A part that had an instruction of its own gets its form's. Refuses a code that does
// not read (DecodeSheetCode).
struct CodedSheet {
    SheetDefinition spec;
    SheetDraw draw;
};
Result<CodedSheet> SheetFromCode(std::string_view text);

}  // namespace dudedur
