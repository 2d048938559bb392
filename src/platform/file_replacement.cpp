#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

#include "platform/signal_cleanup.h"
#include "platform/system_reason.h"

namespace dudedur::platform {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 16;
// How many numbered names ExistingTarget::kNextFreeName tries before it gives up.
constexpr int kMaxNumberedNames = 10000;

Status Reason(int error) { return Status::Error(SystemReason(error)); }

// A temporary name that the signal handler does not know would outlive an interrupted process, so
// none is made beyond what the handler can list.
Status TooManyAtOnce() { return Status::Error("zbyt wiele plików zapisywanych naraz"); }

// Whether the open file grants a permission that `oldMode` does not; keeps errno.
bool WidensAccess(int fd, mode_t oldMode) {
    const int error = errno;
    struct stat now {};
    const bool widens = fstat(fd, &now) != 0 || (now.st_mode & ~oldMode & 07777) != 0;
    errno = error;
    return widens;
}

// A short hidden name in `folder`, whatever the length of the target's name.
std::string TemporaryName(const std::string& folder) {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = folder + "/.dudedur-";
    for (int i = 0; i < 8; ++i) name += kLetters[generator() % (sizeof kLetters - 1)];
    return name;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// `path`, or the file that a symbolic link at `path` names.
std::string ResolveLink(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char* resolved = realpath(path.c_str(), nullptr); resolved != nullptr) {
            std::string target = resolved;
            std::free(resolved);
            return target;
        }
    }
    return path;
}

// Makes the new name last through a crash. The content is on disk and named already, so a folder
// that cannot be synced (some file systems refuse it) costs at most the name after a power loss:
// nothing the caller could still act on.
void SyncFolder(const std::string& folder) {
    if (const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        static_cast<void>(fsync(fd));
        static_cast<void>(close(fd));  // read-only: nothing is lost when close fails
    }
}

}  // namespace

TargetState InspectTarget(const std::string& path) {
    if (path.empty() || path.back() == '/') return TargetState::kNotAFile;
    const std::string target = ResolveLink(path);
    struct stat info {};
    if (stat(target.c_str(), &info) != 0) return TargetState::kAbsent;
    if (!S_ISREG(info.st_mode)) return TargetState::kNotAFile;
    if (access(target.c_str(), W_OK) != 0 || access(FolderOf(target).c_str(), W_OK | X_OK) != 0) {
        return TargetState::kLocked;
    }
    return TargetState::kReplaceable;
}

Result<FileReplacement> FileReplacement::Begin(const std::string& path, ExistingTarget existing) {
    if (path.empty() || path.back() == '/') return Status::Error("to nie jest ścieżka pliku");
    FileReplacement file;
    file.existing_ = existing;
    file.target_ = ResolveLink(path);
    file.folder_ = FolderOf(file.target_);

    struct stat info {};
    const bool exists = stat(file.target_.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) return Status::Error("to nie jest zwykły plik");
    // The mode given at creation is less the umask, as for any new file.
    file.fd_ = open(file.folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool canName = access("/proc/self/fd", X_OK) == 0;
    if (file.fd_ >= 0 && !canName) {
        static_cast<void>(close(file.fd_));  // nothing was written to it
        file.fd_ = -1;
        errno = EOPNOTSUPP;
    }
    if (file.fd_ < 0) {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            return Status::Error(FolderReason(file.folder_, errno));
        }
        // No unnamed files here: a short hidden name, removed again on every way out.
        // Each name is listed for the signal handler before the file is made, so that a signal
        // at any moment after finds it.
        for (int attempt = 0; attempt < 100 && file.fd_ < 0; ++attempt) {
            const std::string name = TemporaryName(file.folder_);
            if (!ListTemporaryFile(name)) return TooManyAtOnce();
            file.fd_ = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (file.fd_ >= 0) {
                file.temporaryName_ = name;
                break;
            }
            const int error = errno;
            UnlistTemporaryFile(name);
            errno = error;
            if (errno != EEXIST) break;
        }
        if (file.fd_ < 0) return Status::Error(FolderReason(file.folder_, errno));
    }
    if (exists && existing == ExistingTarget::kReplace) {
        // A replaced file keeps its permissions and, where the system allows, its owner.
        if (fchown(file.fd_, info.st_uid, info.st_gid) != 0) {
            // Not allowed for other users' files; the new file is then this user's.
        }
        if (fchmod(file.fd_, info.st_mode & 07777) != 0 && WidensAccess(file.fd_, info.st_mode)) {
            // Some file systems refuse permissions altogether; that is fine as long as the new
            // content is not open to more users than the old file was: else it stays as it was.
            return Status::Error("nie można nadać nowemu plikowi uprawnień starego (" +
                                 SystemReason(errno) + ")");
        }
    }
    file.buffer_.reserve(kBlockSize);
    return file;
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : target_(std::move(other.target_)),
      folder_(std::move(other.folder_)),
      temporaryName_(std::move(other.temporaryName_)),
      existing_(other.existing_),
      fd_(std::exchange(other.fd_, -1)),
      error_(other.error_),
      buffer_(std::move(other.buffer_)) {
    other.temporaryName_.clear();
}

FileReplacement::~FileReplacement() { Abandon(); }

void FileReplacement::Abandon() {
    // The content is given up: a close that fails loses nothing the caller still wants.
    if (fd_ >= 0) static_cast<void>(close(fd_));
    fd_ = -1;
    if (!temporaryName_.empty()) {
        // Fails only when the name is gone already, or the folder became read-only meanwhile;
        // then there is nothing this process can still remove.
        static_cast<void>(unlink(temporaryName_.c_str()));
        UnlistTemporaryFile(temporaryName_);
        temporaryName_.clear();
    }
}

Status FileReplacement::Write(std::string_view data) {
    if (error_ != 0) return Reason(error_);
    if (buffer_.size() + data.size() > kBlockSize) {
        if (Status flushed = Flush(); !flushed.ok()) return flushed;
    }
    if (data.size() >= kBlockSize) {
        buffer_ = data;  // one large write instead of copying block by block
        return Flush();
    }
    buffer_.append(data);
    return Status::Ok();
}

Status FileReplacement::Flush() {
    std::string_view pending = buffer_;
    while (!pending.empty() && error_ == 0) {
        const ssize_t count = write(fd_, pending.data(), pending.size());
        if (count < 0) {
            if (errno != EINTR) error_ = errno;
            continue;
        }
        pending.remove_prefix(static_cast<std::size_t>(count));
    }
    buffer_.clear();
    return error_ == 0 ? Status::Ok() : Reason(error_);
}

Status FileReplacement::Commit() {
    if (fd_ < 0) return Status::Error("plik nie jest otwarty");
    if (Status flushed = Flush(); !flushed.ok()) {
        Abandon();
        return flushed;
    }
    if (fsync(fd_) != 0) {
        const int error = errno;
        Abandon();
        return Reason(error);
    }

    int error = 0;
    bool exists = false;
    if (existing_ == ExistingTarget::kReplace) {
        if (temporaryName_.empty()) {
            // The unnamed file gets a short name only now, to be renamed over the target.
            for (int attempt = 0; attempt < 100; ++attempt) {
                std::string name = TemporaryName(folder_);
                if (!ListTemporaryFile(name)) {
                    Abandon();
                    return TooManyAtOnce();
                }
                if (LinkTo(name) == 0) {
                    temporaryName_ = std::move(name);
                    error = 0;
                    break;
                }
                error = errno;
                UnlistTemporaryFile(name);
                if (error != EEXIST) break;
            }
        }
        if (error == 0 && rename(temporaryName_.c_str(), target_.c_str()) != 0) error = errno;
        if (error == 0) {
            UnlistTemporaryFile(temporaryName_);
            temporaryName_.clear();  // renamed: nothing left to remove
        }
    } else {
        // A link fails atomically when the name exists, so an existing file is never touched.
        const int lastNumber = existing_ == ExistingTarget::kKeep ? 1 : kMaxNumberedNames;
        const std::string base = target_;
        for (int n = 1; n <= lastNumber; ++n) {
            const std::string name = n == 1 ? base : NumberedName(base, n);
            if (LinkTo(name) == 0) {
                target_ = name;
                error = 0;
                exists = false;
                break;
            }
            error = errno;
            exists = error == EEXIST;
            if (!exists) break;
        }
    }

    if (close(fd_) != 0 && error == 0) error = errno;
    fd_ = -1;
    Abandon();  // removes a temporary name that is left
    if (exists) return Status::Exists(SystemReason(EEXIST));
    if (error != 0) return Reason(error);
    SyncFolder(folder_);
    return Status::Ok();
}

int FileReplacement::LinkTo(const std::string& name) {
    if (!temporaryName_.empty()) return link(temporaryName_.c_str(), name.c_str());
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
}

std::string NumberedName(const std::string& path, int n) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot <= nameStart) dot = path.size();
    return path.substr(0, dot) + "_" + std::to_string(n) + path.substr(dot);
}

Status ReplaceFileContent(const std::string& path, std::string_view content) {
    Result<FileReplacement> file = FileReplacement::Begin(path, ExistingTarget::kReplace);
    if (!file.ok()) return file.status();
    if (Status written = file.value().Write(content); !written.ok()) return written;
    return file.value().Commit();
}

}  // namespace dudedur::platform
