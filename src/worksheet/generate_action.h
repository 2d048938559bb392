// The whole generate action, shared by the window and the command line: index the catalogue for
// the generation options (see catalogue_index.h), draw the sets and write the worksheet PDF.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/status.h"
#include "model/generation_options.h"
#include "model/sweep.h"
#include "worksheet/row_redraw.h"
#include "worksheet/sheet_audience.h"
#include "worksheet/sheet_part.h"
#include "worksheet/worksheet_options.h"

namespace dudedur {

// One press of "Generuj zadania", from whichever front end.
struct GenerateRequest {
    GenerationOptions generation;
    WorksheetOptions worksheet;
    // A sheet in parts. When empty, the sheet is one part of `generation`, `worksheet.form` and
    // `worksheet.problemsPerSet`, printed without an instruction line, as sheets always were.
    std::vector<SheetPart> parts;
    // Who the sheet is for: one person, as sheets always were, or groups or pupils, each with a
    // version of its own (class_sheet.h).
    SheetAudience audience;
    // A version made again from its code: the seed the versions were drawn from, the version,
    // which is made alone, and the code its pages show, as it was printed.
    struct CodedVersion {
        uint64_t seed = 0;
        int32_t version = 0;
        std::string code = {};
    };
    std::optional<CodedVersion> coded;
    // The seed a class sheet's versions are drawn from (the window's preview shows the first
    // version of it); drawn from the process's random source when not given.
    std::optional<uint64_t> classSeed;
    // Exercises of a class sheet's first version drawn anew (in the window's preview, or read from
    // a code), in the order they were made. The versions follow the first as it is after them, and
    // the codes hold them (class_sheet.h).
    std::vector<RowRedraw> classRedraws;
    // Write each version into a document of its own, in a folder named as the document would be
    // (`outputPath`, when given, names the folder).
    bool splitVersions = false;
    // Where to write: `outputPath` when it is given, else a time-stamped name in `outputFolder`
    // (which ends with '/'; it is created when missing).
    std::string outputPath;
    std::string outputFolder;
    // A worksheet of the same time-stamped name (made in the same second) is kept, and the new
    // one takes the next free name (zadania_…_2.pdf, …); otherwise it is replaced.
    bool keepExistingWorksheet = false;
    // Open the finished document in the desktop's viewer.
    bool open = false;
};

// The refusal when the options leave no exercise at all (ranges the window does not offer).
inline constexpr const char* kNoProblemFitsMessage =
    "Żadne zadanie nie pasuje do wybranych opcji.\n\nZwiększ zakresy liczb lub wybierz inne "
    "działania.";

// The parts of the requested sheet: its own, or the one part of its generation and print options.
std::vector<SheetPart> RequestParts(const GenerateRequest& request);

// Runs the action. On success returns the path of the written document. Otherwise returns a
// refusal the user can act on (no operation chosen, no exercise fits, an old file that cannot be
// replaced, something other than a file at the path) or an error (the file could not be written,
// no usable font), with the Polish text to show; a sheet in parts names the part at fault
// ("Część 2: …"). Nothing is opened then, and an old file of the name stays as it was.
// `session.model` is left holding the first part's catalogue (empty when it was refused), and
// `progress` moves once through the sweeps of all parts.
Result<std::string> GenerateWorksheet(const GenerateRequest& request, WorksheetSession& session,
                                      const SweepProgress& progress = {});

}  // namespace dudedur
