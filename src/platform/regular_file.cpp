#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/system_reason.h"

namespace dudedur::platform {

Result<RegularFile> RegularFile::Open(const std::string& path) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return Status::Error("Nie można otworzyć pliku " + path + ": " + SystemReason(errno));
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        static_cast<void>(close(fd));  // opened for reading only, and nothing read
        return Status::Error("To nie jest zwykły plik: " + path);
    }
    // O_NONBLOCK changes nothing for a regular file's reads; it is cleared only so that the
    // descriptor reads as one opened plainly, and a failure to clear it costs nothing.
    static_cast<void>(fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK));
    return RegularFile(fd, path);
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) static_cast<void>(close(fd_));  // read only: a failed close loses nothing
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) static_cast<void>(close(fd_));  // read only: a failed close loses nothing
}

Result<std::size_t> RegularFile::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t count = read(fd_, buffer, size);
        if (count >= 0) return static_cast<std::size_t>(count);
        if (errno != EINTR) {
            return Status::Error("Nie można odczytać pliku " + path_ + ": " + SystemReason(errno));
        }
    }
}

Status ForEachLine(const std::string& path, std::size_t maxLength,
                   const std::function<void(std::string_view line, bool cut)>& line) {
    Result<RegularFile> file = RegularFile::Open(path);
    if (!file.ok()) return file.status();
    std::string current;
    bool cut = false;
    char buffer[1 << 16];
    for (;;) {
        const Result<std::size_t> count = file.value().Read(buffer, sizeof buffer);
        if (!count.ok()) return count.status();
        if (count.value() == 0) break;
        std::string_view chunk(buffer, count.value());
        while (!chunk.empty()) {
            const std::size_t newline = chunk.find('\n');
            const std::string_view piece = chunk.substr(0, newline);
            if (!cut) {
                const std::size_t room = maxLength - current.size();
                current.append(piece.substr(0, room));
                cut = piece.size() > room;
            }
            if (newline == std::string_view::npos) break;
            line(current, cut);
            current.clear();
            cut = false;
            chunk.remove_prefix(newline + 1);
        }
    }
    if (!current.empty() || cut) line(current, cut);
    return Status::Ok();
}

}  // namespace dudedur::platform
