// A class list: the pupils a sheet is made for, one name per line, as the teacher types or pastes
// it into the window or keeps it in a text file (`dudedur generate --pupils FILE`).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/status.h"

namespace dudedur::settings {

// The names of a class list's text, in order, one name per line. The text is UTF-8 or else
// Windows-1250, in which Polish Windows programs save plain text; CR, LF, CRLF and Unicode's other
// line ends each end a line (TextLines); a byte-order mark at the start is ignored. Each line
// gives its name as PupilNameOnLine makes it (blank lines none), and a name may come more than
// once (two pupils may share one). Refuses, with a message to show, a line PupilNameOnLine
// refuses, a list without names and more than kMostPupils names (common/sheet_limits.h).
Result<std::vector<std::string>> ParseClassList(std::string_view text);

// ParseClassList of the regular file at `path`. A file larger than any usable list is refused
// unread, as is anything other than a regular file.
Result<std::vector<std::string>> ReadClassList(const std::string& path);

// The text the window keeps a list in: each name on a line of its own, ended by "\n".
std::string ClassListText(const std::vector<std::string>& names);

// The file beside the settings file in `settingsFolder` (which ends with '/') where the window
// keeps the class list between runs, as the teacher typed it.
std::string ClassListPath(const std::string& settingsFolder);
inline constexpr std::string_view kClassListFileName = "klasa.txt";

// The text of the kept list, or the empty text when there is none or it cannot be read: the
// teacher then starts a new one.
std::string LoadClassListText(const std::string& path);

// Writes `text` as the kept list, replacing the file whole and never leaving it half written.
// Fails with the file as it was when the file or its folder cannot be written.
Status SaveClassListText(const std::string& path, std::string_view text);

}  // namespace dudedur::settings
