// The running program's own executable, and handing the process over to another executable.
#pragma once

#include <string>

#include "common/status.h"

namespace dudedur::platform {

// The folder of the running program's executable as the system knows it (/proc/self/exe on
// Linux), whatever the program was called by: a name on PATH, a relative path or a link.
Result<std::string> OwnExecutableFolder();

// Whether `path` is a regular file that this process may execute.
bool IsExecutableFile(const std::string& path);

// Replaces the running program with the executable at `path`, handing it `argv` and the
// environment unchanged. Returns only when that fails, with the reason.
Status ReplaceProgram(const std::string& path, char** argv);

}  // namespace dudedur::platform
