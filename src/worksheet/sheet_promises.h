// What a made sheet cannot keep of what its options promise: exercises that repeat although the
// options forbid repeats, versions of a class sheet that share an exercise in a row, or a part
// that only one exercise fits. Every front end tells it before the sheet is written, in these
// words: the window asks whether to go on, the command line warns and writes.
#pragma once

#include <string>

#include "worksheet/make_sheet.h"

namespace dudedur {

// The warning for `made`: a paragraph for each promise it breaks, saying what will happen and how
// to avoid it, separated by an empty line; the empty text for a sheet that keeps them all.
std::string BrokenPromises(const MadeSheet& made);

}  // namespace dudedur
