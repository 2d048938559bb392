// A pupil's name as a class list gives it: the line a teacher typed, made the name that is printed
// on the pupil's sheet and names the pupil's file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/status.h"

namespace dudedur::settings {

// More marks on one letter than any script's names carry: beyond them a name is noise that
// prints over the lines above and below it.
inline constexpr int32_t kMostMarksOnALetter = 4;

// The name on `line` (UTF-8, without its line end), line `lineNumber` of a class list; empty for
// a line of blanks. Blanks and invisible characters around the name are dropped, and the name is
// composed as Unicode's NFC composes it: a name typed with combining marks is then the same name,
// byte for byte, as one typed with composed letters, and the two make one file name. Refuses,
// with a message that names the line and quotes it (QuotedInput): a control character (a tab is
// a blank), a character that could not be read (U+FFFD), a line of nothing but invisible
// characters, a letter with more than kMostMarksOnALetter marks, and a name longer than
// kLongestPupilName (common/sheet_limits.h) by ReadersLength.
Result<std::string> PupilNameOnLine(std::string_view line, int32_t lineNumber);

// The characters of `name` (UTF-8, composed) as a reader counts them: a letter and the marks set
// on it are one. Every other character is one, invisible ones included, so that no name is long
// in bytes without being long in characters too.
int32_t ReadersLength(std::string_view name);

}  // namespace dudedur::settings
