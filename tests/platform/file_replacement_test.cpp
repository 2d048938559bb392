// The whole-or-nothing file layer, on real files: what it does with each kind of thing that can
// stand at the target, and that it leaves nothing behind but the file it was asked for.
#include "platform/file_replacement.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/system_reason.h"
#include "small_disk.h"
#include "temp_folder.h"

namespace dudedur::platform {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempFolder;

// Everything under `folder`, name by name: the kind, the permission bits and the content of a
// file, the target of a link, the device number of a device.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0) continue;
        std::string description = std::to_string(info.st_mode & 07777) + " ";
        if (S_ISREG(info.st_mode)) {
            description += "file " + ReadFile(path);
        } else if (S_ISLNK(info.st_mode)) {
            description += "link " + fs::read_symlink(path).string();
        } else if (S_ISDIR(info.st_mode)) {
            description += "folder";
        } else if (S_ISFIFO(info.st_mode)) {
            description += "fifo";
        } else if (S_ISCHR(info.st_mode)) {
            description += "char " + std::to_string(info.st_rdev);
        } else {
            description += "other";
        }
        entries[path.substr(folder.size())] = description;
    }
    return entries;
}

void WriteText(const std::string& path, const std::string& text, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << text;
    chmod(path.c_str(), mode);
}

const char* Name(ExistingTarget existing) {
    switch (existing) {
        case ExistingTarget::kReplace:
            return "kReplace";
        case ExistingTarget::kKeep:
            return "kKeep";
        case ExistingTarget::kNextFreeName:
            return "kNextFreeName";
    }
    return "?";
}

const char* Name(TargetState state) {
    switch (state) {
        case TargetState::kAbsent:
            return "kAbsent";
        case TargetState::kReplaceable:
            return "kReplaceable";
        case TargetState::kLocked:
            return "kLocked";
        case TargetState::kNotAFile:
            return "kNotAFile";
    }
    return "?";
}

// What stands at the target before the write.
enum class Standing { kAbsent, kFile, kLinkToFile, kFolder, kFolderWithSlash, kFifo, kDevice };

struct TargetCase {
    const char* name;
    Standing standing;
    TargetState state;
    // Per ExistingTarget (kReplace, kKeep, kNextFreeName): the name the new content must have
    // in the folder, or "" when the write must fail and change nothing.
    std::string written[3];
    bool exists = false;  // the failure, if any, is of kind kExists
};

const TargetCase kTargetCases[] = {
    {"nothing", Standing::kAbsent, TargetState::kAbsent, {"t.pdf", "t.pdf", "t.pdf"}},
    {"regular file", Standing::kFile, TargetState::kReplaceable, {"t.pdf", "", "t_2.pdf"}, true},
    {"link to a file",
     Standing::kLinkToFile,
     TargetState::kReplaceable,
     {"real.pdf", "", "real_2.pdf"},
     true},
    {"empty folder", Standing::kFolder, TargetState::kNotAFile, {"", "", ""}},
    {"folder named with '/'", Standing::kFolderWithSlash, TargetState::kNotAFile, {"", "", ""}},
    {"fifo", Standing::kFifo, TargetState::kNotAFile, {"", "", ""}},
    {"character device", Standing::kDevice, TargetState::kNotAFile, {"", "", ""}},
};

class FileReplacementTest : public ::testing::Test {
  protected:
    // Puts `standing` at folder/t.pdf; returns the path to write to, or nullopt when this
    // machine cannot make it.
    std::optional<std::string> Prepare(Standing standing) {
        const std::string target = folder_ / "t.pdf";
        switch (standing) {
            case Standing::kAbsent:
                break;
            case Standing::kFile:
                WriteText(target, "old content", 0640);
                break;
            case Standing::kLinkToFile:
                WriteText(folder_ / "real.pdf", "old content", 0640);
                fs::create_symlink("real.pdf", target);
                break;
            case Standing::kFolder:
                fs::create_directory(target);
                break;
            case Standing::kFolderWithSlash:
                fs::create_directory(target);
                return target + "/";
            case Standing::kFifo:
                if (mkfifo(target.c_str(), 0644) != 0) return std::nullopt;
                break;
            case Standing::kDevice:
                // The same device as /dev/null.
                if (mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return std::nullopt;
                break;
        }
        return target;
    }

    TempFolder folder_;
};

TEST_F(FileReplacementTest, EveryKindOfTargetUnderEveryPolicy) {
    const ExistingTarget policies[] = {ExistingTarget::kReplace, ExistingTarget::kKeep,
                                       ExistingTarget::kNextFreeName};
    std::string cannotMake;
    for (const TargetCase& c : kTargetCases) {
        for (int p = 0; p < 3; ++p) {
            const std::string label = std::string(c.name) + ", " + Name(policies[p]);
            SCOPED_TRACE(label);
            for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove_all(entry);
            const std::optional<std::string> path = Prepare(c.standing);
            if (!path) {
                cannotMake = std::string(c.name) + " cannot be made here: " + std::strerror(errno);
                continue;
            }
            EXPECT_STREQ(Name(InspectTarget(*path)), Name(c.state)) << label;

            const auto before = Snapshot(folder_.path());
            const std::string& expected = c.written[p];
            Result<FileReplacement> file = FileReplacement::Begin(*path, policies[p]);
            if (!file.ok()) {
                EXPECT_TRUE(expected.empty()) << label << ": " << file.message();
                EXPECT_FALSE(file.message().empty()) << label;
                EXPECT_EQ(Snapshot(folder_.path()), before) << label;
                continue;
            }
            EXPECT_TRUE(file.value().Write("new content").ok()) << label;
            const Status committed = file.value().Commit();
            auto after = Snapshot(folder_.path());
            if (expected.empty()) {
                EXPECT_FALSE(committed.ok()) << label;
                EXPECT_EQ(committed.IsExists(), c.exists) << label << ": " << committed.message();
                EXPECT_EQ(after, before) << label;
                continue;
            }
            ASSERT_TRUE(committed.ok()) << label << ": " << committed.message();
            EXPECT_EQ(fs::path(file.value().target()).filename(), expected) << label;
            EXPECT_EQ(fs::canonical(file.value().target()), fs::canonical(folder_ / expected))
                << label;
            // The new content under its name; a replaced file keeps its permission bits.
            ASSERT_TRUE(after.contains(expected)) << label;
            const bool replaced = before.contains(expected);
            const std::string& kept = replaced ? before.at(expected) : after.at(expected);
            const std::string mode = kept.substr(0, kept.find(' '));
            EXPECT_EQ(after[expected], mode + " file new content") << label;
            // Everything else exactly as it was: a link stays a link, an old file stays when it
            // is kept, and no temporary file is left.
            after.erase(expected);
            auto rest = before;
            rest.erase(expected);
            EXPECT_EQ(after, rest) << label;
        }
    }
    // Every other row has run by now.
    if (!cannotMake.empty()) GTEST_SKIP() << cannotMake;
}

TEST_F(FileReplacementTest, ANewFileGetsTheModeOfAnyNewFile) {
    const mode_t old = umask(027);
    const Status written = ReplaceFileContent(folder_ / "new.pdf", "x");
    umask(old);
    ASSERT_TRUE(written.ok()) << written.message();
    struct stat info {};
    ASSERT_EQ(stat((folder_ / "new.pdf").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(FileReplacementTest, AReplacedFileKeepsItsMode) {
    for (const mode_t mode : {0600, 0640, 0604, 0755}) {
        const std::string path = folder_ / "w.pdf";
        WriteText(path, "old", mode);
        const Status written = ReplaceFileContent(path, "new");
        ASSERT_TRUE(written.ok()) << std::oct << mode << ": " << written.message();
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(ReadFile(path), "new") << std::oct << mode;
    }
}

TEST_F(FileReplacementTest, AnAbandonedReplacementLeavesTheOldFileAndNothingElse) {
    const std::string path = folder_ / "w.pdf";
    WriteText(path, "old");
    const auto before = Snapshot(folder_.path());
    {
        Result<FileReplacement> file = FileReplacement::Begin(path, ExistingTarget::kReplace);
        ASSERT_TRUE(file.ok()) << file.message();
        ASSERT_TRUE(file.value().Write(std::string(200000, 'n')).ok());
        // Moved, then dropped without a commit.
        FileReplacement moved(std::move(file).value());
        ASSERT_TRUE(moved.Write("more").ok());
    }
    EXPECT_EQ(Snapshot(folder_.path()), before);
}

TEST_F(FileReplacementTest, NextFreeNameSkipsEveryTakenNumber) {
    const std::string path = folder_ / "w.pdf";
    for (const char* name : {"w.pdf", "w_2.pdf", "w_3.pdf"}) WriteText(folder_ / name, name);
    const auto before = Snapshot(folder_.path());
    Result<FileReplacement> file = FileReplacement::Begin(path, ExistingTarget::kNextFreeName);
    ASSERT_TRUE(file.ok()) << file.message();
    ASSERT_TRUE(file.value().Write("fourth").ok());
    ASSERT_TRUE(file.value().Commit().ok());
    EXPECT_EQ(file.value().target(), folder_ / "w_4.pdf");
    auto after = Snapshot(folder_.path());
    EXPECT_EQ(after.at("w_4.pdf").substr(after.at("w_4.pdf").find(' ')), " file fourth");
    after.erase("w_4.pdf");
    EXPECT_EQ(after, before);
}

TEST(NumberedName, NumbersTheNameBeforeItsExtension) {
    const struct {
        std::string path;
        int n;
        std::string expected;
    } cases[] = {
        {"a/b.pdf", 2, "a/b_2.pdf"},
        {"a.b/c", 2, "a.b/c_2"},
        {".hidden", 2, ".hidden_2"},
        {"dir/.hidden", 3, "dir/.hidden_3"},
        {"b.tar.gz", 2, "b.tar_2.gz"},
        {"/x/zadania_09_12_2024_14_05_07.pdf", 10, "/x/zadania_09_12_2024_14_05_07_10.pdf"},
        {"plain", 2, "plain_2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberedName(c.path, c.n), c.expected) << c.path << " " << c.n;
    }
}

// A full disk while the new content is written: the old file stays byte for byte, and nothing
// else is left in the folder.
class FullDiskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        disk_ = folder_ / "disk";
        fs::create_directory(disk_);
        mount_.emplace(disk_);
        if (!mount_->mounted()) GTEST_SKIP() << mount_->Unavailable();
    }

    TempFolder folder_;
    std::string disk_;
    std::optional<testing::SmallDisk> mount_;  // after folder_: unmounted before it goes
};

TEST_F(FullDiskTest, AFailedReplacementKeepsTheOldFile) {
    const std::string path = disk_ + "/w.pdf";
    std::string old(8000, '\0');
    for (size_t i = 0; i < old.size(); ++i) old[i] = static_cast<char>(i * 7919 % 251);
    WriteText(path, old);
    const auto before = Snapshot(disk_ + "/");
    for (const ExistingTarget policy : {ExistingTarget::kReplace, ExistingTarget::kNextFreeName}) {
        Result<FileReplacement> file = FileReplacement::Begin(path, policy);
        ASSERT_TRUE(file.ok()) << Name(policy) << ": " << file.message();
        // Larger than what is left of the disk, written in small and large pieces.
        Status written = Status::Ok();
        for (int i = 0; i < 40 && written.ok(); ++i) {
            written = file.value().Write(std::string(i % 2 == 0 ? 100 : 70000, 'n'));
        }
        const Status committed = written.ok() ? file.value().Commit() : written;
        EXPECT_FALSE(committed.ok()) << Name(policy);
        EXPECT_NE(committed.message().find(platform::SystemReason(ENOSPC)), std::string::npos)
            << Name(policy) << ": " << committed.message();
        EXPECT_EQ(Snapshot(disk_ + "/"), before) << Name(policy);
    }
    EXPECT_EQ(ReadFile(path), old);
}

// Runs `check` in a child process as the unprivileged user 65534 and returns its exit status.
int AsNobody(const std::function<int()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0) _exit(99);
        _exit(check());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// kLocked needs a file the process may not replace, which root can always replace on a writable
// file system: it is shown as another user and on a read-only mount.
TEST(InspectTarget, AFileThatCannotBeReplacedIsLocked) {
    TempFolder folder;
    const std::string root = folder.path();
    chmod(root.c_str(), 0755);
    fs::create_directory(root + "open");
    chmod((root + "open").c_str(), 0777);
    WriteText(root + "mine.pdf", "x", 0644);         // another user's, not writable for others
    WriteText(root + "writable.pdf", "x", 0666);     // writable, in a folder that is not
    WriteText(root + "open/shared.pdf", "x", 0666);  // writable, in a writable folder
    WriteText(root + "open/readonly.pdf", "x", 0444);
    const struct {
        std::string path;
        TargetState state;
    } cases[] = {
        {root + "mine.pdf", TargetState::kLocked},
        {root + "writable.pdf", TargetState::kLocked},
        {root + "open/shared.pdf", TargetState::kReplaceable},
        {root + "open/readonly.pdf", TargetState::kLocked},
        {root + "open/new.pdf", TargetState::kAbsent},
        {root + "open", TargetState::kNotAFile},
    };
    if (geteuid() != 0) GTEST_SKIP() << "switching to another user needs root";
    for (const auto& c : cases) {
        const int state = AsNobody([&] { return static_cast<int>(InspectTarget(c.path)); });
        ASSERT_NE(state, 99) << "cannot become user 65534";
        EXPECT_STREQ(Name(static_cast<TargetState>(state)), Name(c.state)) << c.path;
    }
}

TEST(InspectTarget, AFileOnAReadOnlyMountIsLocked) {
    TempFolder folder;
    const std::string source = folder / "source";
    const std::string view = folder / "view";
    fs::create_directory(source);
    fs::create_directory(view);
    WriteText(source + "/w.pdf", "x", 0666);
    if (mount(source.c_str(), view.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        GTEST_SKIP() << "bind mounts are not permitted here: " << std::strerror(errno);
    }
    const bool readOnly =
        mount(nullptr, view.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    if (readOnly) {
        EXPECT_STREQ(Name(InspectTarget(view + "/w.pdf")), Name(TargetState::kLocked));
        EXPECT_STREQ(Name(InspectTarget(source + "/w.pdf")), Name(TargetState::kReplaceable));
        // Writing there fails and leaves the file.
        EXPECT_FALSE(ReplaceFileContent(view + "/w.pdf", "new").ok());
        EXPECT_EQ(ReadFile(source + "/w.pdf"), "x");
    }
    umount2(view.c_str(), MNT_DETACH);
    if (!readOnly) GTEST_SKIP() << "a bind mount cannot be made read-only here";
}

}  // namespace
}  // namespace dudedur::platform
