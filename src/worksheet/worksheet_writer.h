// Writes one worksheet from the catalogue: the problem pages, one or two sets to a page, and one
// answers page with every set solved.
#pragma once

#include <string>

#include "common/status.h"
#include "worksheet/worksheet_options.h"

namespace dudedur {

// Where the document goes.
struct WorksheetFile {
    std::string path;
    // Keep a file that exists at `path` and take the next free name (path_2.pdf, …).
    bool keepExisting = false;
    // Open the finished document in the desktop's viewer.
    bool open = false;
};

// Draws the sets at random from `session.model` (which must hold at least one problem), records
// them in its set list, and writes the document through `session.pdf`. `session.documentTime`
// must be set: the pages show it. Returns the path written, or an error with the message to show
// the user when no usable font is installed or the file could not be written.
Result<std::string> WriteWorksheet(WorksheetSession& session, const WorksheetOptions& options,
                                   bool threeArguments, const WorksheetFile& file);

}  // namespace dudedur
