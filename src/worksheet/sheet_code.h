// The sheet code ("Kod arkusza"): a short text from which one version of a sheet is made again.
// Every sheet has one: a class sheet prints each version's code on its pages, and the command
// line prints the codes of every sheet it makes. It holds the sheet's options, the seed of the
// draw and the version with the exercises redrawn in it, never a pupil's name or any other text.
//
// The text is in Crockford's base 32 (digits and capitals without I, L, O and U), in groups of
// four joined by "-": "1D13-SYTD-ZGPP-R0NB". It is a format character, a character counting the
// fields' characters, the fields of that format and a check character. A code once printed keeps
// its meaning: each format has a fixed layout of fields (sheet_code.cpp), and a later program
// reads every older format as it was written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/status.h"
#include "model/generation_options.h"
#include "model/problem_draw.h"
#include "worksheet/blank_style.h"
#include "worksheet/exercise_form.h"
#include "worksheet/row_redraw.h"
#include "worksheet/sheet_part.h"

namespace dudedur {

// The newest format this program writes; it reads this one and every older one.
inline constexpr int32_t kSheetCodeFormat = 3;

// The limits of what a code holds beyond those of a sheet (kMaxSheetParts, kMaxRowsPerSet).
inline constexpr int32_t kMaxCodedSets = 20;      // sets in a version
inline constexpr int32_t kMaxCodedVersions = 60;  // versions of a class sheet, 0 to 59
inline constexpr int32_t kMaxCodedRedraws = 30;   // exercises drawn anew in a version
inline constexpr int32_t kMaxCodedRange = 10000;  // addition and multiplication ranges, from 0

// The instruction line of a part. A code never holds a text: a part with its own instruction is
// made again with the same exercises, and the text must come from elsewhere.
enum class InstructionKind : uint8_t {
    kNone,         // no line: a sheet not in parts, or a part with the empty instruction
    kFormDefault,  // DefaultInstruction of the part's form
    kOwnText,      // a text the teacher wrote
};

// One part of the sheet, or the whole of a sheet not in parts.
struct CodedPart {
    GenerationOptions generation;
    ExerciseForm form = ExerciseForm::kResult;
    int32_t problems = 15;  // rows in every set, 1 to kMaxRowsPerSet, the parts together
    InstructionKind instruction = InstructionKind::kNone;

    friend bool operator==(const CodedPart&, const CodedPart&) = default;
};

// Whom the sheet's versions are for.
enum class CodedAudience : uint8_t {
    kGroups,     // "Grupa A", "Grupa B", …: version 0 is group A
    kPupils,     // one version per pupil of a class list, in the list's order
    kOnePerson,  // the one version of a sheet of its own; from format 2
};

// Everything a code holds.
struct SheetCode {
    // The sheet.
    int32_t setCount = 2;  // 1 to kMaxCodedSets
    bool twoSetsPerPage = true;
    bool pupilLine = false;
    RepeatScope repeats = RepeatScope::kAllowed;
    bool largePrint = false;
    BlankStyle blanks = BlankStyle::kLines;  // from format 3
    // False for a sheet of one kind of exercise, as sheets without parts are: then `parts`
    // holds exactly that one, with InstructionKind::kNone. True for a sheet in parts: 1 to
    // kMaxSheetParts of them.
    bool inParts = false;
    std::vector<CodedPart> parts = std::vector<CodedPart>(1);
    // The draw.
    uint64_t seed = 0;
    // The version.
    CodedAudience audience = CodedAudience::kGroups;
    int32_t version = 0;             // 0 to kMaxCodedVersions - 1
    std::vector<RowRedraw> redraws;  // in the order they were made, at most kMaxCodedRedraws

    friend bool operator==(const SheetCode&, const SheetCode&) = default;
};

// The code of `code`, grouped: "1D13-SYTD-ZGPP-R0NB", in the oldest format that holds it: 1 for a
// class sheet with lines for blanks, 2 for one person's, 3 for boxes. Every sheet the window and
// the command line accept has one. Fails with Status::Error naming the field when a value lies
// outside the limits above (the parts' rows more than kMaxRowsPerSet, a part without an
// operation, a redraw outside the sheet…); that is a programming error of the caller.
Result<std::string> EncodeSheetCode(const SheetCode& code);

// What the code `text` holds. Reads leniently what a person types: small letters as capitals, O
// as 0, I and L as 1, and blanks and hyphens anywhere ignored, as is a leading "Kod arkusza:".
// Refuses (Status::Refusal, one line in Polish naming the code) an empty text, a character that
// no code has, a wrong check character (every single mistyped character is one), a wrong number
// of characters, and a format newer than kSheetCodeFormat; never gives the options of another
// sheet for a single typo.
Result<SheetCode> DecodeSheetCode(std::string_view text);

// The kind of `part`'s instruction: none when empty, the form's default (with the blanks as the
// page draws them, `drawnBlanks`) when it is that text.
InstructionKind InstructionKindOf(const SheetPart& part, BlankStyle drawnBlanks);

}  // namespace dudedur
