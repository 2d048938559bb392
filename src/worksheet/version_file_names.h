// The names of the files a class sheet's versions are written to, one document per version.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "worksheet/worksheet.h"

namespace dudedur {

// The file name of each version in a folder of its own: the group's letter ("A.pdf") or the
// pupil's name made safe for file names (no '/', control characters or characters that other
// systems forbid, no dot or blank at the ends), numbered from "_2" where names repeat. Invisible
// characters, direction controls among them, are left out, a name never starts with "-" and is
// cut before a letter to fit in a file name.
std::vector<std::string> VersionFileNames(std::span<const Worksheet> versions);

}  // namespace dudedur
