// Writes a worksheet as a PDF document: its problem pages and its answers page, drawn from the
// worksheet value alone.
#pragma once

#include <span>
#include <string>

#include "common/status.h"

namespace dudedur {

class TRolePDF;
struct Worksheet;

// Where the document goes.
struct WorksheetFile {
    std::string path;
    // Keep a file that exists at `path` and take the next free name (path_2.pdf, …).
    bool keepExisting = false;
};

// Writes the worksheet's pages through `pdf`. Returns the path written, or an error with the
// message to show the user when no usable font is installed or the file could not be written.
Result<std::string> WriteWorksheetDocument(TRolePDF& pdf, const Worksheet& worksheet,
                                           const WorksheetFile& file);

// Writes the versions of a class sheet (at least one) as one document: the problem pages of each
// version in turn, then the answers pages of all (DrawDocumentPage, worksheet_pages.h).
Result<std::string> WriteVersionsDocument(TRolePDF& pdf, std::span<const Worksheet> versions,
                                          const WorksheetFile& file);

}  // namespace dudedur
