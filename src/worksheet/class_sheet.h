// The versions of a class sheet, each in a document of its own, named after its group or pupil.
#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <vector>

#include "common/status.h"
#include "worksheet/version_file_names.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_writer.h"

namespace dudedur {

class TRolePDF;

// Writes every version into a document of its own, its answers page included, in `folder`
// (created when missing; ends with '/'). Returns the folder, or the first failure; the documents
// written before it stay.
Result<std::string> WriteVersionFiles(TRolePDF& pdf, std::span<const Worksheet> versions,
                                      const std::string& folder);

}  // namespace dudedur
