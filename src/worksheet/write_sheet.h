// A made sheet written to its output: one document with every version and the answers, or, split,
// a document per version in a folder of their own. Opening what was written is the caller's.
#pragma once

#include <ctime>
#include <string>

#include "common/status.h"

namespace dudedur {

class TRolePDF;
struct MadeSheet;

// Where a sheet goes.
struct SheetOutput {
    // The document, or with `split` the folder of the versions' documents, which must be new or
    // empty. Empty: a name made of the time the sheet is written (DocumentFileName; without ".pdf"
    // for the folder, which is always made anew, the next free name after a sheet of the same
    // second) in `folder`.
    std::string path = {};
    std::string folder = {};  // ends with '/'; created when missing
    // Each version in a document of its own, named after its group or pupil.
    bool split = false;
    // A document under a time-stamped name already in use (made in the same second) is kept, and
    // the new one takes the next free name (zadania_…_2.pdf, …); otherwise it is replaced.
    bool keepExisting = false;
};

// Writes `sheet` to `output` through `pdf`, its pages dated `documentTime`. Returns the path of
// the document, or of the folder of a split sheet. Refuses, with the Polish text to show, a path
// that may not be written (something other than a file there, an old file that cannot be
// replaced); fails when no usable font is installed or a file cannot be written. An old file of
// the name then stays as it was; the documents of a split sheet written before a failure stay.
// A split sheet's folder given that holds anything is refused before anything is written.
Result<std::string> WriteSheet(const MadeSheet& sheet, const SheetOutput& output, TRolePDF& pdf,
                               std::time_t documentTime);

// The one document WriteSheet writes of `sheet` (every version, then the answers), its pages dated
// `documentTime`, made in memory: the PDF's bytes. Nothing touches the file system. Fails only
// when no usable font is installed.
Result<std::string> SheetDocumentBytes(const MadeSheet& sheet, std::time_t documentTime);

}  // namespace dudedur
