/*
 * Checks and normalises a sheet definition before it is made into a sheet. SheetDefinitionFrom
 * runs the checks in a fixed order and stops at the first that fails: the number of parts, each
 * part (CheckPart), the rows of all parts together (CheckRows), whether each instruction fits on a
 * measuring canvas (CheckInstructions), the number of sets and the audience (CheckAudience). Each
 * refusal also sets the caller's DefinitionFault, so a front end can point at its own control, and
 * on a sheet in parts a part's refusal is led by its place through ForPart. Only after every check
 * passes are the print options' rows and form taken from the parts.
 */
#include "worksheet/sheet_definition.h"

#include <memory>
#include <string>
#include <string_view>

#include "pdf/pango_canvas.h"
#include "worksheet/text_fitting.h"
#include "worksheet/worksheet_pages.h"

namespace dudedur {
namespace {

Status Refused(const std::string& text) { return Status::Refusal(text); }

Status CheckPart(const SheetPart& part, bool inParts) {
    // The operation is checked first, so a part with no operation and bad rows is reported as
    // missing its operation, which matches the kOperation fault SheetDefinitionFrom picks from
    // HasOperation.
    if (!part.generation.HasOperation()) return Refused(kNoOperationMessage);
    // A sheet of one kind has the rows of its sets (CheckRows).
    if (inParts && (part.problems < 1 || part.problems > kMaxRowsPerSet)) {
        return Refused("Część arkusza ma od 1 do " + std::to_string(kMaxRowsPerSet) +
                       " zadań, a nie " + std::to_string(part.problems) + ".");
    }
    return Status::Ok();
}

// Refuses when the summed rows fall outside 1 to MaxRowsPerSet(largePrint). On a sheet in parts
// the sum can't be below 1, because CheckPart already held each part to at least 1 row, so only
// the too-many message remains for it.
Status CheckRows(const SheetDefinition& spec, int32_t rows) {
    const bool large = spec.print.largePrint;
    const int32_t most = MaxRowsPerSet(large);
    if (rows <= most && rows >= 1) return Status::Ok();
    if (!spec.inParts && rows < 1) {
        return Refused("Zestaw ma od 1 do " + std::to_string(most) + " zadań, a nie " +
                       std::to_string(rows) + ".");
    }
    if (!spec.inParts) {
        return Refused(std::string(large ? "W dużym druku zestaw" : "Zestaw") + " ma najwyżej " +
                       std::to_string(most) + " zadań, a nie " + std::to_string(rows) +
                       ".\n\nZmniejsz liczbę zadań w zestawie.");
    }
    return Refused("Części mają razem " + std::to_string(rows) + " zadań, a zestaw " +
                   (large ? "w dużym druku " : "") + "mieści najwyżej " + std::to_string(most) +
                   ".\n\nZmniejsz liczbę zadań w częściach.");
}

// The most of a teacher's text a message quotes.
constexpr int32_t kMostQuotedCharacters = 60;

// `text` in Polish quotation marks, its first kMostQuotedCharacters characters and "…" after them
// when it has more.
std::string Quoted(std::string_view text) {
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx) and stops at the lead byte
    // of the 61st character, so a multi-byte character is never cut; a text of exactly 60
    // characters runs to its end and gets no "…".
    std::size_t end = 0;
    int32_t characters = 0;
    while (end < text.size()) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) {
            if (characters == kMostQuotedCharacters) break;
            ++characters;
        }
        ++end;
    }
    return "„" + std::string(text.substr(0, end)) + (end < text.size() ? "…" : "") + "”";
}

// The first instruction of a sheet in parts that its pages have no room for, measured as the
// pages measure it; made without a document, on a canvas that only measures.
Status CheckInstructions(const SheetDefinition& spec, std::size_t& place) {
    // The canvas is made only at the first non-empty instruction, so parts without instructions
    // never build one; `place` is left at the offending part on refusal and at parts.size() on
    // success.
    std::unique_ptr<PangoCanvas> canvas;
    for (place = 0; place < spec.parts.size(); ++place) {
        const std::string& instruction = spec.parts[place].instruction;
        if (instruction.empty()) continue;
        if (canvas == nullptr) canvas = std::make_unique<PangoCanvas>();
        // `whole` is false when the text overflows the two lines even at the smallest size; the
        // two counts go into the message.
        const WrappedText fit = InstructionAtSmallest(*canvas, spec.print, instruction);
        if (fit.whole) continue;
        return Refused("Polecenie " + Quoted(instruction) +
                       " jest za długie: w dwóch wierszach mieści się " +
                       std::to_string(fit.fittingCharacters) + " z jego " +
                       std::to_string(fit.characters) + " znaków.\n\nSkróć polecenie.");
    }
    return Status::Ok();
}

Status CheckAudience(const SheetAudience& audience) {
    switch (audience.audience) {
        // A one-person sheet has no group count or pupil list to check.
        case Audience::kOnePerson:
            return Status::Ok();
        case Audience::kGroups:
            if (audience.groups < kLeastGroups || audience.groups > kMostGroups) {
                return Refused("Arkusz jest dla od " + std::to_string(kLeastGroups) + " do " +
                               std::to_string(kMostGroups) + " grup, a nie " +
                               std::to_string(audience.groups) + ".");
            }
            return Status::Ok();
        case Audience::kPupils:
            if (audience.pupils.empty()) return Refused("Lista uczniów jest pusta.");
            if (audience.pupils.size() > static_cast<std::size_t>(kMostPupils)) {
                return Refused("Lista ma " + std::to_string(audience.pupils.size()) +
                               " uczniów, a arkusz jest dla najwyżej " +
                               std::to_string(kMostPupils) + ".");
            }
            return Status::Ok();
    }
    return Status::Ok();
}

}  // namespace

// A part checked alone is judged as a part of a sheet in parts, so its rows are held to 1 to
// kMaxRowsPerSet.
Status CheckSheetPart(const SheetPart& part) { return CheckPart(part, true); }

Status ForPart(const Status& status, std::size_t place) {
    // `place` counts from 0, so place 1 reads "Część 2"; the kind of the status is kept, refusal
    // or error.
    const std::string text = "Część " + std::to_string(place + 1) + ": " + status.message();
    return status.IsRefusal() ? Status::Refusal(text) : Status::Error(text);
}

Result<SheetDefinition> SheetDefinitionFrom(SheetDefinition draft, DefinitionFault* fault) {
    DefinitionFault ignored = DefinitionFault::kNone;
    // Without a caller's `fault`, refusals write into a local, so `at` can always be assigned.
    DefinitionFault& at = fault != nullptr ? *fault : ignored;
    // Records what the refusal is about and returns the status, which becomes the Result's
    // failure.
    const auto refuse = [&at](DefinitionFault kind, const Status& why) {
        at = kind;
        return why;
    };
    // Reset first, so a successful call leaves the caller's fault at kNone.
    at = DefinitionFault::kNone;
    if (draft.parts.empty()) {
        return refuse(DefinitionFault::kParts, Refused("Arkusz w częściach nie ma żadnej części."));
    }
    if (draft.parts.size() > static_cast<std::size_t>(kMaxSheetParts)) {
        return refuse(
            DefinitionFault::kParts,
            Refused("Arkusz może mieć najwyżej " + std::to_string(kMaxSheetParts) + " części."));
    }
    // A front end's fault, not the user's: a sheet of one kind is one part.
    if (!draft.inParts && draft.parts.size() > 1) {
        // An error rather than a refusal, since no user choice produces it.
        return refuse(DefinitionFault::kParts,
                      Status::Error("Arkusz bez części ma jeden rodzaj zadań."));
    }
    int32_t rows = 0;
    for (std::size_t place = 0; place < draft.parts.size(); ++place) {
        SheetPart& part = draft.parts[place];
        if (const Status checked = CheckPart(part, draft.inParts); !checked.ok()) {
            // CheckPart fails only for the operation or for the rows, so a part that has its
            // operation failed on its rows.
            const DefinitionFault kind = part.generation.HasOperation()
                                             ? DefinitionFault::kProblems
                                             : DefinitionFault::kOperation;
            // A sheet not in parts has one part, so its message carries no "Część 1:" prefix.
            return refuse(kind, draft.inParts ? ForPart(checked, place) : checked);
        }
        // Brackets are only in force with three arguments.
        part.generation.brackets = part.generation.brackets && part.generation.threeArguments;
        // Runs only for parts that passed their check; the same pass also sums the rows.
        if (!draft.inParts) part.instruction.clear();
        rows += part.problems;
    }
    // Checked after every part, so a part's own fault is reported before the total: parts of 10
    // and 15 rows give 25, refused when that exceeds MaxRowsPerSet for the print size.
    if (const Status checked = CheckRows(draft, rows); !checked.ok()) {
        return refuse(DefinitionFault::kProblems, checked);
    }
    // Only sheets in parts are measured; a sheet of one kind had its instruction cleared above.
    if (draft.inParts) {
        std::size_t place = 0;
        if (const Status checked = CheckInstructions(draft, place); !checked.ok()) {
            return refuse(DefinitionFault::kInstruction, ForPart(checked, place));
        }
    }
    if (draft.print.setCount < 1) {
        return refuse(DefinitionFault::kSets,
                      Refused("Arkusz ma przynajmniej jeden zestaw, a nie " +
                              std::to_string(draft.print.setCount) + "."));
    }
    if (const Status checked = CheckAudience(draft.audience); !checked.ok()) {
        return refuse(DefinitionFault::kAudience, checked);
    }
    // Set only once every check has passed, since the draft is returned only on success; `form` is
    // the first part's even when later parts use another.
    draft.print.problemsPerSet = rows;
    draft.print.form = draft.parts.front().form;
    return draft;
}

}  // namespace dudedur
