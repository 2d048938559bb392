// A sheet's definition: what it holds (its parts), how it prints and who it is for. Every front end
// makes its definition through SheetDefinitionFrom, the one place that normalises and checks one;
// the definition is then made into a sheet with a draw (make_sheet.h) and the sheet written
// (write_sheet.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/sheet_limits.h"
#include "common/status.h"
#include "model/sweep.h"
#include "worksheet/sheet_audience.h"
#include "worksheet/sheet_part.h"
#include "worksheet/worksheet_options.h"

namespace dudedur {

struct SheetDefinition {
    // In order: 1 to kMaxSheetParts, their rows together at most MaxRowsPerSet(print.largePrint).
    std::vector<SheetPart> parts = {SheetPart{}};
    // A sheet made in parts prints each part under its instruction line. A sheet of one kind of
    // exercise, as sheets always were, is one part printed without one.
    bool inParts = false;
    // How the sheet prints: `problemsPerSet` is the rows of its parts together, `form` the first
    // part's.
    WorksheetOptions print;
    SheetAudience audience;

    friend bool operator==(const SheetDefinition&, const SheetDefinition&) = default;
};

// `status` about part `place` (from 0) of a sheet in parts, its text led by the part's place:
// "Część 2: …". The same kind, refusal or error.
Status ForPart(const Status& status, std::size_t place);

// The refusal of `part` as a part of a sheet in parts, before it joins one: no operation
// (kNoOperationMessage), or its rows not from 1 to kMaxRowsPerSet. SheetDefinitionFrom refuses it
// for the same.
Status CheckSheetPart(const SheetPart& part);

// What a refusal of SheetDefinitionFrom is about, so that a front end can point at its own control
// or option; the text says the rest.
enum class DefinitionFault : uint8_t {
    kNone,
    kParts,        // no part, or too many
    kOperation,    // a part without an operation
    kProblems,     // a part's rows, or the rows of a set
    kInstruction,  // a part's instruction, longer than the page has room for
    kSets,         // the number of sets
    kAudience,     // the groups or the pupils
};

// `draft` normalised and checked, or the refusal to show (Status::Refusal, in Polish, naming the
// part at fault on a sheet in parts: "Część 2: …"). Refuses, in this order: no part, more than
// kMaxSheetParts; a part without an operation (kNoOperationMessage) or with its rows not from 1
// to kMaxRowsPerSet; more rows together than MaxRowsPerSet of large print; an instruction longer
// than the two lines its set's column holds (InstructionAtSmallest, worksheet_pages.h), quoted in
// „…” and told how many of its characters fit; fewer than one set;
// groups outside kLeastGroups to kMostGroups, no pupils or more than kMostPupils. Normalises:
// brackets only with three arguments, no instruction on a sheet not in parts, and the print
// options' problems and form from the parts.
// `fault`, when given, is set to what a refusal is about (kNone on success).
Result<SheetDefinition> SheetDefinitionFrom(SheetDefinition draft,
                                            DefinitionFault* fault = nullptr);

}  // namespace dudedur
