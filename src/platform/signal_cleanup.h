// What a program sets up once for the whole process before it writes files: SIGINT, SIGTERM and
// SIGHUP remove the temporary files of unfinished FileReplacements before the process ends, and a
// write past the file-size limit fails with EFBIG instead of ending the process (SIGXFSZ ignored).
// The file layer changes no signal on its own; each program's main calls InstallSignalCleanup.
#pragma once

#include <string>

namespace dudedur::platform {

// Sets up the signals as above, once per process; later calls change nothing. A handler that the
// program installed already for one of the three signals stays.
void InstallSignalCleanup();

// The file layer's list of temporary files on disk, which the handler removes. Returns false,
// keeping nothing, when the path is too long or too many are listed already: the file layer then
// does not create the file, so that no temporary name can outlive the process.
bool ListTemporaryFile(const std::string& path);
// Takes `path` off the list, once it is removed or renamed.
void UnlistTemporaryFile(const std::string& path);

}  // namespace dudedur::platform
