// A folder with a tmpfs of a few kilobytes mounted on it, to show what a full disk does to a
// write; unmounted again when it goes. Mounting needs root (CI runs as root), so where the
// machine does not allow it, mounted() is false and Unavailable() says why for a skip.
#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace dudedur::testing {

class SmallDisk {
  public:
    // `folder` must exist; the disk holds 20 KiB.
    explicit SmallDisk(std::string folder) : folder_(std::move(folder)) {
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=20k") == 0;
        if (!mounted_) error_ = errno;
    }
    ~SmallDisk() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // The reason to skip a test when the disk could not be mounted.
    std::string Unavailable() const {
        return "cannot mount a small tmpfs here (" + std::string(std::strerror(error_)) +
               "), so a full disk cannot be shown";
    }

  private:
    std::string folder_;
    bool mounted_ = false;
    int error_ = 0;
};

}  // namespace dudedur::testing
