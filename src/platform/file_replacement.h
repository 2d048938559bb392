// Writing a file whole or not at all: the one way the program puts a file on disk.
//
// The new content goes to an unnamed temporary file in the target's folder (O_TMPFILE; where the
// file system lacks it, a short hidden name in that folder), is flushed to disk, and only then
// takes the target's name, so a reader sees the old content or the new and never a part. An old
// file is replaced by rename, never deleted first, so any failure keeps it. No temporary file
// remains after a failure, nor after SIGINT, SIGTERM or SIGHUP once the program's main has called
// InstallSignalCleanup (signal_cleanup.h); an unnamed one does not even survive SIGKILL. The file
// layer itself changes no process-wide state. A symbolic link at the target stays a link: the
// file it names is replaced.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "common/status.h"

namespace dudedur::platform {

// What stands at a path that is about to be written.
enum class TargetState {
    kAbsent,       // nothing: a new file can be created
    kReplaceable,  // a regular file (or a link to one) that this process may replace
    kLocked,       // a regular file that cannot be replaced: it or its folder is read-only
    kNotAFile,     // a folder, device, FIFO or socket, or a path that ends in '/'
};
TargetState InspectTarget(const std::string& path);

// What to do when the target exists at the moment the new file takes its name.
enum class ExistingTarget {
    kReplace,       // replace it
    kKeep,          // keep it: Commit fails with a Status of kind kExists and writes nothing
    kNextFreeName,  // keep it, and take the first free name of name_2.ext, name_3.ext, …
};

// The n-th name (from 2) that ExistingTarget::kNextFreeName tries: "a/b.pdf" gives "a/b_2.pdf".
std::string NumberedName(const std::string& path, int n);

class FileReplacement {
  public:
    // Begins the new content of `path`. A new file gets the mode any new file would (0666 less
    // the umask); a replaced one keeps its permission bits and, where allowed, its owner.
    // Fails with the reason when the temporary file cannot be made, or when something other than
    // a regular file stands at `path`.
    static Result<FileReplacement> Begin(const std::string& path, ExistingTarget existing);

    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&&) = delete;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    // Abandons the content unless it was committed: nothing of it remains.
    ~FileReplacement();

    // Appends to the content. Writes reach the file in large blocks.
    Status Write(std::string_view data);
    // Flushes the content to disk and gives it the target's name. Fails with the reason, the
    // target as it was and no temporary file left; with ExistingTarget::kKeep, a target that
    // exists by then fails with a Status of kind kExists.
    Status Commit();

    // The file that is written: `path`, or the file a symbolic link at `path` names; after a
    // Commit with ExistingTarget::kNextFreeName, the name that was taken.
    const std::string& target() const { return target_; }

  private:
    FileReplacement() = default;
    Status Flush();
    void Abandon();
    // Gives the temporary file the name `name`; 0, or -1 with errno set.
    int LinkTo(const std::string& name);

    std::string target_;
    std::string folder_;
    std::string temporaryName_;  // empty while the temporary file has no name
    ExistingTarget existing_ = ExistingTarget::kReplace;
    int fd_ = -1;
    int error_ = 0;  // the first failed write's errno
    std::string buffer_;
};

// Writes `content` to `path` as one FileReplacement.
Status ReplaceFileContent(const std::string& path, std::string_view content);

}  // namespace dudedur::platform
