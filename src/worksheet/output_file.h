// Naming the worksheet's file and deciding whether it may be written.
#pragma once

#include <ctime>
#include <string>

#include "common/status.h"

namespace dudedur {

// "zadania_" + the local time as dd_mm_yyyy_hh_mm_ss + ".pdf", whatever the user's locale.
std::string DocumentFileName(std::time_t documentTime);

// The document information's author: "© Dudedur - " and the maker's web address.
std::string DocumentAuthor();

// Whether the worksheet may go to `path`, before anything is written. Refuses, with the message
// to show the user, when something other than a regular file stands there, or when an old file
// there could not be replaced (it or its folder is read-only). Nothing is changed on disk.
Status CheckOutputPath(const std::string& path);

// The message for a document that could not be written, with the reason.
std::string WriteFailedMessage(const std::string& path, const std::string& reason);

}  // namespace dudedur
