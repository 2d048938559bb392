// A sheet file: a sheet's options, its parts included, saved to a file the user picks and opened
// again (`dudedur generate --plan FILE`, the window's save and open). It is a UTF-8 INI text with
// the sections and keys of the settings file (sheet_plan.h): [Form], [Dodatkowe], [Zadania],
// [Druk] and [Klasa] for the sheet, and [Część 1] to [Część 4] for its parts.
//
// Unlike the settings file, which loads whatever it can, a sheet file is read strictly: every line
// is read or refused, and the first fault fails the whole read with one line that names the file,
// the line and the key or section at fault, and quotes what stands there (QuotedInput).
#pragma once

#include <string>
#include <string_view>

#include "common/status.h"
#include "settings/sheet_plan.h"

namespace dudedur::settings {

// Reads the sheet file at `path`. CR, LF and CRLF all end a line; blank lines and comments (a
// line that begins with ';') are passed over. A key that a section lacks keeps its default, as in
// the settings file, and brackets without three arguments are cleared. Fails, without a value,
// when the file cannot be read, when it holds none of the sheet's sections, or at the first fault,
// with a message such as
//   `Plik arkusza plan.ini, wiersz 7: CBMnozenie: oczekiwano 0 albo 1, podano „2”`:
//   - a line that is neither a section header, nor a key line, nor blank, nor a comment (such as
//     `CBMnozenie: 1`), a key line before the first header, text after a header's ']';
//   - a section that a sheet does not have (such as [Czesc 1] or [Okno]);
//   - an unknown key in a section of the sheet, or a key given twice in one section, or a
//     section given twice;
//   - a value longer than kMaxIniValueLength, which reading would cut;
//   - a value that is not one a save writes (CheckStoredValue in option_keys.h): not a number, a
//     flag other than 0 and 1, a position outside its list (no entry included);
//   - a number of problems that is not from 1 to kMaxRowsPerSet, or parts whose numbers add up to
//     more than kMaxRowsPerSet (named at the number that goes past it);
//   - an instruction that is not UTF-8;
//   - a part section numbered outside 1 to kMaxSheetParts, or one whose predecessor is missing;
//   - a part without any operation, or a sheet without parts whose [Form] has none.
Result<SheetPlan> ReadSheetPlan(const std::string& path);

// Reads a sheet file held in memory as ReadSheetPlan reads one from a file, with the same faults;
// their messages name no file ("Plik arkusza, wiersz 7: …").
Result<SheetPlan> ParseSheetPlan(std::string_view text);

// Reads a sheet's options as they stand while they change, for their count: as ParseSheetPlan,
// but a sheet without parts whose [Form] has no operation is taken (the window counts it, and no
// exercise fits it). Such a plan makes no sheet.
Result<SheetPlan> ParseSheetOptions(std::string_view text);

// Writes `plan` as a new text into the file at `path`, replacing a file that is there whole, with
// the same writer as the settings file: [Form] always, [Dodatkowe] and [Zadania] when one of
// their options is not at its default, then a section per part. The file is replaced by a rename
// and never left half written. Fails, with the file as it was, when something other than a
// regular file is at `path`, the file or its folder cannot be written, or the text would not read
// back (ReadSheetPlan): a sheet or part without an operation, an instruction too long.
Status WriteSheetPlan(const std::string& path, const SheetPlan& plan);

}  // namespace dudedur::settings
