/*
 * Finds the running executable's folder through /proc/self/exe, tells whether a path is a regular
 * file this process may execute, and hands the process to another executable with execv.
 */
#include "platform/program_replacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace dudedur::platform {

Result<std::string> OwnExecutableFolder() {
    // readlink does not say whether the path was cut, so the buffer grows until it is not full.
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return Status::Error("nie można odczytać /proc/self/exe (" +
                                 std::string(std::strerror(errno)) + ")");
        }
        // Only a length below the buffer size proves the path whole: 256 bytes read into 256
        // doubles the buffer to 512 and reads again.
        if (static_cast<size_t>(length) < buffer.size()) {
            const std::string path(buffer.data(), static_cast<size_t>(length));
            const size_t slash = path.rfind('/');
            if (slash == std::string::npos) {
                return Status::Error("/proc/self/exe nie wskazuje ścieżki: " + path);
            }
            // A slash at index 0 keeps the root: "/prog" gives "/", not an empty text.
            return path.substr(0, slash == 0 ? 1 : slash);
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool IsExecutableFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

Status ReplaceProgram(const std::string& path, char** argv) {
    // execv returns only on failure, leaving errno set.
    execv(path.c_str(), argv);
    return Status::Error(std::strerror(errno));
}

}  // namespace dudedur::platform
