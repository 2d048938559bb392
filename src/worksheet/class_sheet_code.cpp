/*
 * Converts both ways between a class sheet's GenerateRequest and a sheet code. ClassSheetCode
 * copies the request's worksheet options, parts, seed, audience, version and redraws into a
 * SheetCode and encodes it. RequestFromSheetCode decodes a code and copies the same fields back
 * into a fresh request. Only an instruction's kind travels in the code, not its text.
 */
#include "worksheet/class_sheet_code.h"

#include <algorithm>

#include "worksheet/sheet_code.h"

namespace dudedur {

Result<std::string> ClassSheetCode(const GenerateRequest& request, uint64_t seed, int32_t version) {
    SheetCode code;
    const WorksheetOptions& sheet = request.worksheet;
    code.setCount = sheet.setCount;
    code.twoSetsPerPage = sheet.twoSetsPerPage;
    code.pupilLine = sheet.pupilLine;
    code.repeats = sheet.repeats;
    code.largePrint = sheet.largePrint;
    // inParts records whether the request listed parts of its own. The parts are filled from
    // RequestParts either way, but their instruction kinds are kept only when inParts is set.
    code.inParts = !request.parts.empty();
    code.parts.clear();
    for (const SheetPart& part : RequestParts(request)) {
        code.parts.push_back(
            {.generation = part.generation,
             .form = part.form,
             .problems = part.problems,
             .instruction = code.inParts ? InstructionKindOf(part) : InstructionKind::kNone});
    }
    code.seed = seed;
    // Every audience other than pupils is coded as groups.
    code.audience = request.audience.audience == Audience::kPupils ? CodedAudience::kPupils
                                                                   : CodedAudience::kGroups;
    code.version = version;
    code.redraws = request.classRedraws;
    return EncodeSheetCode(code);
}

Result<GenerateRequest> RequestFromSheetCode(std::string_view text) {
    const Result<SheetCode> decoded = DecodeSheetCode(text);
    if (!decoded.ok()) return decoded.status();
    const SheetCode& code = decoded.value();
    GenerateRequest request;
    request.worksheet.setCount = code.setCount;
    request.worksheet.twoSetsPerPage = code.twoSetsPerPage;
    request.worksheet.pupilLine = code.pupilLine;
    request.worksheet.repeats = code.repeats;
    request.worksheet.largePrint = code.largePrint;
    // Generation, form and problem count come from the first part; front() needs the decoded code
    // to hold at least one part.
    const CodedPart& first = code.parts.front();
    request.generation = first.generation;
    request.worksheet.form = first.form;
    request.worksheet.problemsPerSet = first.problems;
    if (code.inParts) {
        // In parts, problemsPerSet becomes the sum of the parts' problems: parts of 5 and 7
        // problems give 12.
        request.worksheet.problemsPerSet = 0;
        for (const CodedPart& part : code.parts) {
            const std::string instruction = part.instruction == InstructionKind::kNone
                                                ? std::string()
                                                : std::string(DefaultInstruction(part.form));
            request.parts.push_back({.generation = part.generation,
                                     .form = part.form,
                                     .problems = part.problems,
                                     .instruction = instruction});
            request.worksheet.problemsPerSet += part.problems;
        }
    }
    if (code.audience == CodedAudience::kGroups) {
        request.audience = {.audience = Audience::kGroups,
                            .groups = std::max(code.version + 1, kLeastGroups),
                            .pupils = {}};
    } else {
        request.audience = {.audience = Audience::kPupils, .groups = kLeastGroups, .pupils = {}};
    }
    request.classRedraws = code.redraws;
    // The code is encoded again from the decoded fields rather than copied from text, so
    // coded.code holds the program's own printing of it.
    const Result<std::string> printed = EncodeSheetCode(code);
    if (!printed.ok()) return printed.status();
    request.coded = GenerateRequest::CodedVersion{
        .seed = code.seed, .version = code.version, .code = printed.value()};
    return request;
}

}  // namespace dudedur
