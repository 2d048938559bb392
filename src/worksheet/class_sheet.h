// The versions of a class sheet, each in a document of its own, named after its group or pupil.
#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <vector>

#include "common/status.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_writer.h"

namespace dudedur {

class TRolePDF;

// The file name of each version in a folder of its own: the group's letter ("A.pdf") or the
// pupil's name made safe for file names (no '/', control characters or characters that other
// systems forbid, no dot or blank at the ends), numbered from "_2" where names repeat.
std::vector<std::string> VersionFileNames(std::span<const Worksheet> versions);

// Writes every version into a document of its own, its answers page included, in `folder`
// (created when missing; ends with '/'). Returns the folder, or the first failure; the documents
// written before it stay.
Result<std::string> WriteVersionFiles(TRolePDF& pdf, std::span<const Worksheet> versions,
                                      const std::string& folder);

}  // namespace dudedur
