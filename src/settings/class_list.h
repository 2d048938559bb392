// A class list: the pupils a sheet is made for, one name per line, as the teacher types or pastes
// it into the window or keeps it in a text file (`dudedur generate --pupils FILE`).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/status.h"

namespace dudedur::settings {

// The names of a class list's text, in order: UTF-8, one name per line, "\n" or "\r\n" ending a
// line. Blanks around a name are dropped, blank lines and a byte-order mark at the start are
// ignored, and a name may come more than once (two pupils may share one). Refuses, with a
// message to show, a text that is not UTF-8 or holds control characters (a binary file), a list
// without names, more than kMostPupils names (sheet_audience.h) and a name longer than
// kLongestPupilName characters.
Result<std::vector<std::string>> ParseClassList(std::string_view text);

// ParseClassList of the regular file at `path`. A file larger than any usable list is refused
// unread, as is anything other than a regular file.
Result<std::vector<std::string>> ReadClassList(const std::string& path);

// The text the window keeps a list in: each name on a line of its own, ended by "\n".
std::string ClassListText(const std::vector<std::string>& names);

}  // namespace dudedur::settings
