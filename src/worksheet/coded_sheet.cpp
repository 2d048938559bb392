/*
 * Converts both ways between a sheet's definition and draw and a sheet code. SheetCodeOf copies
 * the print options, blank style, parts, audience, seed and redraws into a SheetCode and encodes
 * it. SheetFromCode decodes a code, rebuilds the definition and checks it through
 * SheetDefinitionFrom, then pairs it with a draw that holds the code's seed, redraws and version.
 * An instruction's kind and its text are both worked out with the blanks the page draws, so a
 * default instruction reads back as the same text.
 */
#include "worksheet/coded_sheet.h"

#include <algorithm>

#include "worksheet/sheet_code.h"

namespace dudedur {

Result<std::string> SheetCodeOf(const SheetDefinition& spec, const SheetDraw& draw,
                                int32_t version) {
    SheetCode code;
    const WorksheetOptions& print = spec.print;
    code.setCount = print.setCount;
    code.twoSetsPerPage = print.twoSetsPerPage;
    code.pupilLine = print.pupilLine;
    code.repeats = print.repeats;
    code.largePrint = print.largePrint;
    code.blanks = print.blanks;
    code.inParts = spec.inParts;
    code.parts.clear();
    for (const SheetPart& part : spec.parts) {
        // The kind is taken with print.DrawnBlanks(), the same style SheetFromCode passes to
        // DefaultInstruction when it turns the kind back into text.
        code.parts.push_back({.generation = part.generation,
                              .form = part.form,
                              .problems = part.problems,
                              .instruction = spec.inParts
                                                 ? InstructionKindOf(part, print.DrawnBlanks())
                                                 : InstructionKind::kNone});
    }
    code.seed = draw.seed;
    switch (spec.audience.audience) {
        case Audience::kOnePerson:
            code.audience = CodedAudience::kOnePerson;
            break;
        case Audience::kGroups:
            code.audience = CodedAudience::kGroups;
            break;
        case Audience::kPupils:
            code.audience = CodedAudience::kPupils;
            break;
    }
    code.version = version;
    code.redraws = draw.redraws;
    return EncodeSheetCode(code);
}

Result<CodedSheet> SheetFromCode(std::string_view text) {
    const Result<SheetCode> decoded = DecodeSheetCode(text);
    if (!decoded.ok()) return decoded.status();
    const SheetCode& code = decoded.value();
    SheetDefinition spec;
    spec.print.setCount = code.setCount;
    spec.print.twoSetsPerPage = code.twoSetsPerPage;
    spec.print.pupilLine = code.pupilLine;
    spec.print.repeats = code.repeats;
    spec.print.largePrint = code.largePrint;
    // All of spec.print is set before the parts are rebuilt, because DrawnBlanks in the loop below
    // reads it.
    spec.print.blanks = code.blanks;
    spec.inParts = code.inParts;
    spec.parts.clear();
    for (const CodedPart& part : code.parts) {
        const std::string instruction =
            part.instruction == InstructionKind::kNone
                ? std::string()
                : std::string(DefaultInstruction(part.form, spec.print.DrawnBlanks()));
        spec.parts.push_back({.generation = part.generation,
                              .form = part.form,
                              .problems = part.problems,
                              .instruction = instruction});
    }
    // The versions up to the code's, so that it is made as it was among them.
    switch (code.audience) {
        // One person adds no groups or pupils; spec.audience stays as SheetDefinition
        // default-constructs it.
        case CodedAudience::kOnePerson:
            break;
        case CodedAudience::kGroups:
            spec.audience = {.audience = Audience::kGroups,
                             .groups = std::max(code.version + 1, kLeastGroups),
                             .pupils = {}};
            break;
        case CodedAudience::kPupils:
            // Pupils get version + 1 nameless entries, the coded pupil last: version 2 gives three
            // empty names.
            spec.audience = {
                .audience = Audience::kPupils,
                .groups = kLeastGroups,
                .pupils = std::vector<std::string>(static_cast<std::size_t>(code.version) + 1)};
            break;
    }
    // spec is moved into SheetDefinitionFrom, so only checked holds the definition after this.
    Result<SheetDefinition> checked = SheetDefinitionFrom(std::move(spec));
    if (!checked.ok()) return checked.status();
    // The code is encoded again from the decoded fields rather than copied from text, so
    // fromCode.code holds the program's own printing of it.
    const Result<std::string> printed = EncodeSheetCode(code);
    if (!printed.ok()) return printed.status();
    return CodedSheet{.spec = std::move(checked).value(),
                      .draw = {.seed = code.seed,
                               .redraws = code.redraws,
                               .fromCode = SheetDraw::FromCode{.version = code.version,
                                                               .code = printed.value()}}};
}

}  // namespace dudedur
