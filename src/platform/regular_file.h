// Reading files that the user or another program may have put anything in the place of. Only a
// regular file is read: a pipe would block for ever and a device never end, so both are refused
// unread, as is a folder. Memory does not grow with the file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "common/status.h"

namespace dudedur::platform {

// A regular file open for reading.
class RegularFile {
  public:
    // Opens `path` for reading. Fails, naming the path, when it cannot be opened or is not a
    // regular file (a FIFO is refused without waiting for a writer).
    static Result<RegularFile> Open(const std::string& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // Reads up to `size` bytes into `buffer`; returns how many, 0 at the end of the file.
    Result<std::size_t> Read(char* buffer, std::size_t size);

  private:
    RegularFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

    int fd_ = -1;
    std::string path_;
};

// Calls `line` for each line of the regular file at `path`, without its line end ("\n"; a "\r"
// before it stays). A line longer than `maxLength` bytes is handed over cut to its first
// `maxLength` bytes with `cut` set, and the rest of it is skipped unread into memory.
Status ForEachLine(const std::string& path, std::size_t maxLength,
                   const std::function<void(std::string_view line, bool cut)>& line);

}  // namespace dudedur::platform
