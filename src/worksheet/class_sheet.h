// A sheet for a class: its versions, each labelled with its group or pupil and carrying the code
// that makes it again, written in one document or one document per version.
#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <vector>

#include "common/status.h"
#include "worksheet/generate_action.h"
#include "worksheet/version_file_names.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_writer.h"

namespace dudedur {

class TRolePDF;

// The versions of `request`'s sheet drawn from `seed` alone: the first version as MakeWorksheet
// draws a sheet from RandomSource(seed), its rows in `request.classRedraws` then drawn anew in
// order by RedrawRow from the same source (one that finds no other exercise changes nothing),
// then the others by MakeVersions from the same source, following the first, up to `count`
// versions. Each is headed by its group or carries its pupil's name (a pupil's sheet
// always has the pupil line), and carries its code (ClassSheetCode; a request made from a code
// carries that code). `parts` are the request's parts with their catalogues.
std::vector<Worksheet> MakeClassVersions(std::span<const PartSource> parts,
                                         const GenerateRequest& request, std::time_t documentTime,
                                         uint64_t seed, int32_t count);

// Writes every version into a document of its own, its answers page included, in `folder`
// (created when missing; ends with '/'). Returns the folder, or the first failure; the documents
// written before it stay.
Result<std::string> WriteVersionFiles(TRolePDF& pdf, std::span<const Worksheet> versions,
                                      const std::string& folder);

}  // namespace dudedur
