// What `dudedur generate` does to the files around the one it writes, run as a program: an old
// file survives every failure and interruption, nothing but finished PDFs is left behind, other
// worksheets are never replaced, and something that is not a file is never touched.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/system_reason.h"
#include "run_program.h"
#include "small_disk.h"
#include "temp_folder.h"

namespace dudedur {
namespace {

namespace fs = std::filesystem;
using testing::DudedurBinary;
using testing::ProgramRun;
using testing::ReadFile;
using testing::RunDudedur;
using testing::RunProgram;
using testing::TempFolder;

// Options that make the largest worksheet the window offers: ten sets of 18 problems.
const std::vector<std::string> kLargest = {
    "--add", "--sub",       "--mul", "--div",      "--three", "--brackets", "--add-range",
    "100",   "--mul-range", "100",   "--problems", "18",      "--sets",     "10"};

// The names in a folder, hidden ones included.
std::set<std::string> Listing(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::string Join(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += "[" + name + "]";
    return text;
}

// A PDF document written to its end: the header, and the end-of-file marker last.
bool IsCompletePdf(const std::string& bytes) {
    std::string end = bytes.substr(bytes.size() > 32 ? bytes.size() - 32 : 0);
    while (!end.empty() && (end.back() == '\n' || end.back() == '\r')) end.pop_back();
    return bytes.rfind("%PDF-", 0) == 0 && end.ends_with("%%EOF");
}

// Bytes that no PDF writer would produce, to recognise an old file by.
std::string OldBytes(std::size_t size) {
    std::string bytes(size, '\0');
    unsigned state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245 + 12345;
        byte = static_cast<char>(state >> 16);
    }
    return bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class GenerateFilesTest : public ::testing::Test {
  protected:
    std::map<std::string, std::string> Environment() const {
        return {{"HOME", home_.path()},
                {"XDG_CONFIG_HOME", home_ / "config"},
                {"XDG_DOCUMENTS_DIR", home_ / "Dokumenty"},
                {"TZ", "UTC"}};
    }
    std::string OutputFolder() const { return home_ / "Dokumenty/Dudedur/"; }

    ProgramRun Generate(const std::vector<std::string>& options) const {
        std::vector<std::string> args = {"generate", "--seed", "1"};
        args.insert(args.end(), options.begin(), options.end());
        return RunDudedur(args, Environment());
    }

    // A folder of its own for the files of one case.
    std::string Folder(const std::string& name) const {
        const std::string folder = home_ / name;
        fs::create_directories(folder);
        return folder + "/";
    }

    TempFolder home_;
};

// `--png` writes every page beside the PDF as a picture and names each file on its own line
// after the PDF; a folder that cannot be made is reported, and the PDF stays written.
TEST_F(GenerateFilesTest, PngWritesEveryPageAsAPictureAfterThePdf) {
    const std::string folder = Folder("png");
    const std::string pdf = folder + "arkusz.pdf";
    const std::string pictures = folder + "obrazy/arkusz";
    const ProgramRun run = Generate({"--sets", "3", "-o", pdf, "--png", pictures});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, pdf + "\n" + pictures + "/strona_1.png\n" + pictures + "/strona_2.png\n" +
                           pictures + "/strona_3.png\n");
    EXPECT_EQ(Join(Listing(pictures)), "[strona_1.png][strona_2.png][strona_3.png]");
    EXPECT_EQ(ReadFile(pictures + "/strona_1.png").substr(1, 3), "PNG");

    std::ofstream(folder + "plik") << "a file where the folder should be";
    const std::string other = folder + "drugi.pdf";
    const ProgramRun blocked = Generate({"-o", other, "--png", folder + "plik/obrazy"});
    EXPECT_EQ(blocked.exitStatus, 1);
    EXPECT_EQ(blocked.out, other + "\n");
    EXPECT_NE(
        blocked.err.find("Nie można zapisać obrazów stron w folderze " + folder + "plik/obrazy"),
        std::string::npos)
        << blocked.err;
    EXPECT_TRUE(fs::is_regular_file(other));
}

// Something that is not a regular file at the path is refused before anything is written, and
// stays exactly as it was.
TEST_F(GenerateFilesTest, WhatIsNotAFileIsRefusedAndLeftAsItWas) {
    enum class Kind { kFolder, kFolderWithSlash, kFifo, kDevice };
    const struct {
        const char* name;
        Kind kind;
    } cases[] = {
        {"empty folder", Kind::kFolder},
        {"folder named with '/'", Kind::kFolderWithSlash},
        {"fifo", Kind::kFifo},
        {"character device", Kind::kDevice},
    };
    std::string cannotMake;
    for (const auto& c : cases) {
        const std::string folder = Folder(std::string("case ") + c.name);
        const std::string thing = folder + "d";
        std::string path = thing;
        mode_t type = S_IFDIR;
        switch (c.kind) {
            case Kind::kFolder:
                fs::create_directory(thing);
                break;
            case Kind::kFolderWithSlash:
                fs::create_directory(thing);
                path += "/";
                break;
            case Kind::kFifo:
                ASSERT_EQ(mkfifo(thing.c_str(), 0644), 0) << std::strerror(errno);
                type = S_IFIFO;
                break;
            case Kind::kDevice:
                // The same device as /dev/null.
                if (mknod(thing.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                    cannotMake =
                        std::string("no device node can be made here: ") + std::strerror(errno);
                    continue;
                }
                type = S_IFCHR;
                break;
        }
        const ProgramRun run = Generate({"-o", path});
        EXPECT_EQ(run.exitStatus, 1) << c.name << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_NE(run.err.find("[" + path + "]"), std::string::npos) << c.name << ": " << run.err;
        struct stat info {};
        ASSERT_EQ(lstat(thing.c_str(), &info), 0) << c.name << ": it is gone";
        EXPECT_EQ(info.st_mode & S_IFMT, type) << c.name;
        if (type == S_IFCHR) {
            EXPECT_EQ(info.st_rdev, makedev(1, 3)) << c.name;
        }
        if (type == S_IFDIR) {
            EXPECT_EQ(Join(Listing(thing)), "") << c.name;
        }
        EXPECT_EQ(Join(Listing(folder)), "[d]") << c.name;
    }
    if (!cannotMake.empty()) GTEST_SKIP() << cannotMake;
}

// A disk that fills up while the worksheet is written: the command fails, and the old file of
// the name is still there byte for byte, with nothing beside it.
class GenerateOnAFullDiskTest : public GenerateFilesTest {
  protected:
    void SetUp() override {
        disk_ = Folder("disk");
        mount_.emplace(disk_);
        if (!mount_->mounted()) GTEST_SKIP() << mount_->Unavailable();
    }

    std::string disk_;
    std::optional<testing::SmallDisk> mount_;
};

TEST_F(GenerateOnAFullDiskTest, TheOldFileStaysWhole) {
    const std::string path = disk_ + "w.pdf";
    const std::string old = OldBytes(8000);
    WriteBytes(path, old);
    std::vector<std::string> options = kLargest;
    options.insert(options.end(), {"-o", path});
    const ProgramRun run = Generate(options);
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Nie można zapisać pliku [" + path + "]"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(platform::SystemReason(ENOSPC)), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(path) == old, true) << "the old file changed";
    EXPECT_EQ(Join(Listing(disk_)), "[w.pdf]");
}

// Past a limit on the size of files the write fails like any other, instead of the system ending
// the program half way: the old file stays and the failure is reported.
TEST_F(GenerateFilesTest, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile) {
    const std::string folder = Folder("limited");
    const std::string path = folder + "w.pdf";
    const std::string old = OldBytes(8000);
    WriteBytes(path, old);
    std::vector<std::string> argv = {
        "prlimit", "--fsize=20000", DudedurBinary(), "generate", "--seed", "1", "-o", path};
    argv.insert(argv.end(), kLargest.begin(), kLargest.end());
    const ProgramRun run = RunProgram(argv, Environment());
    EXPECT_EQ(run.exitStatus, 1) << "128 + " << SIGXFSZ << " is SIGXFSZ; " << run.err;
    EXPECT_NE(run.err.find("Nie można zapisać pliku [" + path + "]"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(platform::SystemReason(EFBIG)), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(path) == old, true) << "the old file changed";
    EXPECT_EQ(Join(Listing(folder)), "[w.pdf]");

    // The same worksheet without the limit is larger than the limit: the test shows the limit.
    const ProgramRun unlimited = RunProgram({argv.begin() + 2, argv.end()}, Environment());
    ASSERT_EQ(unlimited.exitStatus, 0) << unlimited.err;
    EXPECT_GT(fs::file_size(path), 20000u);
}

// SIGINT and SIGTERM at every moment of a run: at each one the old file is still whole or the
// new worksheet complete in its place, and no temporary file is left, neither beside a file
// given with -o nor in the documents folder.
TEST_F(GenerateFilesTest, AnInterruptedRunLeavesOnlyWholeFiles) {
    const struct {
        int signal;
        const char* name;
        bool documentsFolder;
    } cases[] = {
        {SIGINT, "SIGINT, -o", false},
        {SIGTERM, "SIGTERM, -o", false},
        {SIGINT, "SIGINT, documents folder", true},
        {SIGTERM, "SIGTERM, documents folder", true},
    };
    const std::regex anyWorksheet(R"(zadania_\d\d_\d\d_\d{4}_\d\d_\d\d_\d\d(_\d+)?\.pdf)");
    for (const auto& c : cases) {
        const std::string folder = c.documentsFolder ? OutputFolder() : Folder(c.name);
        fs::create_directories(folder);
        const std::string path = folder + "w.pdf";
        std::string current = OldBytes(8000);
        WriteBytes(path, current);

        std::vector<std::string> command = {DudedurBinary(), "generate"};
        command.insert(command.end(), kLargest.begin(), kLargest.end());
        if (!c.documentsFolder) command.insert(command.end(), {"-o", path});

        // How long a whole run takes here, to spread the signals over all of it.
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(RunProgram(command, Environment()).exitStatus, 0) << c.name;
        const double whole =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!c.documentsFolder) current = ReadFile(path);

        constexpr int kRuns = 20;
        int interrupted = 0;
        for (int i = 0; i < kRuns; ++i) {
            const double delay = whole * i / kRuns;
            char delayText[32];
            std::snprintf(delayText, sizeof delayText, "%.3f", delay);
            std::vector<std::string> argv = {
                "timeout", std::string("--signal=") + (c.signal == SIGINT ? "INT" : "TERM"),
                delayText};
            argv.insert(argv.end(), command.begin(), command.end());
            const ProgramRun run = RunProgram(argv, Environment());
            const std::string label = std::string(c.name) + ", signal after " + delayText + " s";
            if (run.exitStatus == 124) ++interrupted;
            EXPECT_TRUE(run.exitStatus == 0 || run.exitStatus == 124)
                << label << ": exit " << run.exitStatus << ": " << run.err;

            const std::set<std::string> names = Listing(folder);
            for (const std::string& name : names) {
                if (name == "w.pdf") continue;
                EXPECT_TRUE(c.documentsFolder && std::regex_match(name, anyWorksheet))
                    << label << ": left behind: " << name;
                if (c.documentsFolder) {
                    EXPECT_TRUE(IsCompletePdf(ReadFile(folder + name))) << label << ": " << name;
                }
            }
            const std::string now = ReadFile(path);
            if (c.documentsFolder) {
                EXPECT_EQ(now == current, true) << label << ": w.pdf changed";
            } else {
                EXPECT_TRUE(now == current || IsCompletePdf(now))
                    << label << ": neither the old file nor a complete document (" << now.size()
                    << " bytes)";
                current = now;
            }
        }
        // Runs vary in length on a busy machine, but if few signals came while the program ran,
        // the test showed nothing.
        EXPECT_GE(interrupted, kRuns / 4) << c.name;
    }
}

// Several runs in the same second never replace one another or an older worksheet: each takes
// the next free name and prints it.
TEST_F(GenerateFilesTest, RunsInTheSameSecondEachWriteAFileOfTheirOwn) {
    const std::string folder = OutputFolder();
    fs::create_directories(folder);
    // Worksheets of this second and the next ones exist already, so every run must number its
    // name, whenever it starts.
    std::map<std::string, std::string> existing;
    const std::time_t now = std::time(nullptr);
    for (std::time_t t = now; t < now + 60; ++t) {
        std::tm utc{};
        gmtime_r(&t, &utc);
        char name[64];
        std::strftime(name, sizeof name, "zadania_%d_%m_%Y_%H_%M_%S.pdf", &utc);
        existing[name] = "old worksheet " + std::string(name);
        WriteBytes(folder + name, existing[name]);
    }

    constexpr int kRuns = 6;
    std::vector<ProgramRun> runs(kRuns);
    std::vector<std::thread> threads;
    for (int i = 0; i < kRuns; ++i) {
        threads.emplace_back([&, i] {
            runs[i] = RunDudedur({"generate", "--seed", std::to_string(i + 1)}, Environment());
        });
    }
    for (std::thread& thread : threads) thread.join();

    const std::regex numbered(R"(zadania_\d\d_\d\d_\d{4}_\d\d_\d\d_\d\d_([2-9]|[1-9]\d+)\.pdf)");
    std::set<std::string> written;
    for (int i = 0; i < kRuns; ++i) {
        const ProgramRun& run = runs[i];
        ASSERT_EQ(run.exitStatus, 0) << "run " << i << ": " << run.err;
        ASSERT_TRUE(run.out.ends_with("\n")) << "run " << i << ": " << run.out;
        const std::string path = run.out.substr(0, run.out.size() - 1);
        EXPECT_EQ(path.rfind(folder, 0), 0u) << "run " << i << ": " << path;
        const std::string name = path.substr(std::min(path.size(), folder.size()));
        EXPECT_TRUE(std::regex_match(name, numbered)) << "run " << i << ": " << name;
        EXPECT_TRUE(written.insert(name).second)
            << "run " << i << " printed a name again: " << name;
        EXPECT_TRUE(IsCompletePdf(ReadFile(path))) << "run " << i << ": " << path;
    }
    for (const auto& [name, content] : existing) {
        EXPECT_EQ(ReadFile(folder + name), content) << name;
    }
    std::set<std::string> expected = written;
    for (const auto& entry : existing) expected.insert(entry.first);
    EXPECT_EQ(Join(Listing(folder)), Join(expected));
}

// A replaced file keeps its permission bits, and a link given with -o stays a link to it.
TEST_F(GenerateFilesTest, AReplacedFileKeepsItsModeAndALinkStaysALink) {
    const std::string folder = Folder("modes");
    const struct {
        const char* name;
        mode_t mode;
        bool throughLink;
    } cases[] = {
        {"private file", 0600, false},
        {"group-readable file", 0640, false},
        {"private file behind a link", 0600, true},
    };
    for (const auto& c : cases) {
        const std::string real = folder + "real.pdf";
        const std::string link = folder + "link.pdf";
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry);
        WriteBytes(real, "old");
        chmod(real.c_str(), c.mode);
        if (c.throughLink) fs::create_symlink("real.pdf", link);

        const ProgramRun run = Generate({"-o", c.throughLink ? link : real});
        ASSERT_EQ(run.exitStatus, 0) << c.name << ": " << run.err;
        struct stat info {};
        ASSERT_EQ(stat(real.c_str(), &info), 0) << c.name;
        EXPECT_EQ(info.st_mode & 07777, c.mode) << c.name << std::oct << ": mode " << info.st_mode;
        EXPECT_TRUE(IsCompletePdf(ReadFile(real))) << c.name;
        if (c.throughLink) {
            EXPECT_TRUE(fs::is_symlink(link)) << c.name;
            EXPECT_EQ(fs::read_symlink(link), "real.pdf") << c.name;
            EXPECT_EQ(Join(Listing(folder)), "[link.pdf][real.pdf]") << c.name;
        } else {
            EXPECT_EQ(Join(Listing(folder)), "[real.pdf]") << c.name;
        }
    }
}

// Without any font that can show the worksheet's characters, nothing is written: a worksheet of
// empty boxes is of no use to anyone.
TEST_F(GenerateFilesTest, WithoutAUsableFontNothingIsWritten) {
    const std::string folder = Folder("nofont");
    const std::string config = folder + "fonts.conf";
    WriteBytes(config,
               "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
               "<fontconfig><cachedir>" +
                   home_ / "fontcache" + "</cachedir></fontconfig>\n");
    auto environment = Environment();
    environment["FONTCONFIG_FILE"] = config;
    const std::string path = folder + "w.pdf";
    const ProgramRun run = RunDudedur({"generate", "--seed", "1", "-o", path}, environment);
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Nie znaleziono czcionki"), std::string::npos) << run.err;
    EXPECT_EQ(Join(Listing(folder)), "[fonts.conf]");

    // The documents folder gets nothing either.
    const ProgramRun timeStamped = RunDudedur({"generate", "--seed", "1"}, environment);
    EXPECT_EQ(timeStamped.exitStatus, 1) << timeStamped.err;
    EXPECT_TRUE(!fs::exists(OutputFolder()) || Listing(OutputFolder()).empty());
}

// The longest name a file may have is written like any other.
TEST_F(GenerateFilesTest, AFileNameOfTheLongestLengthIsWritten) {
    const std::string folder = Folder("long");
    for (const std::size_t length : {249u, 250u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".pdf";
        const std::string path = folder + name;
        const ProgramRun run = Generate({"-o", path});
        ASSERT_EQ(run.exitStatus, 0) << length << " bytes: " << run.err;
        EXPECT_EQ(run.out, path + "\n") << length;
        EXPECT_TRUE(IsCompletePdf(ReadFile(path))) << length;
        // Replaced again, now that it exists.
        ASSERT_EQ(Generate({"-o", path}).exitStatus, 0) << length;
        EXPECT_EQ(Join(Listing(folder)), "[" + name + "]") << length;
        fs::remove(path);
    }
}

// A stand-in for the desktop's opener that notes its arguments, one a line.
class OpenerTest : public GenerateFilesTest {
  protected:
    OpenerTest() {
        bin_ = Folder("bin");
        record_ = home_ / "opened.txt";
        std::ofstream(bin_ + "xdg-open")
            << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record_ << ".tmp'\nmv '" << record_
            << ".tmp' '" << record_ << "'\n";
        fs::permissions(bin_ + "xdg-open", fs::perms::owner_all);
    }

    // What the opener was given: the number of arguments, then each.
    std::string Opened() const {
        for (int wait = 0; wait < 200 && !fs::exists(record_); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return ReadFile(record_);
    }

    std::string bin_;
    std::string record_;
};

TEST_F(OpenerTest, APathThatLooksLikeAnOptionReachesTheOpenerAsAnAbsolutePath) {
    const std::string folder = Folder("work dir");
    for (const std::string name : {"--version", "-x.pdf"}) {
        fs::remove(record_);
        auto environment = Environment();
        environment["PATH"] = bin_ + ":" + std::getenv("PATH");
        // Run in `folder`, with the name as given, relative.
        const ProgramRun run =
            RunProgram({"sh", "-c", "cd \"$0\" && exec \"$@\"", folder, DudedurBinary(), "generate",
                        "--seed", "1", "-o", name, "--open"},
                       environment);
        ASSERT_EQ(run.exitStatus, 0) << name << ": " << run.err;
        EXPECT_TRUE(IsCompletePdf(ReadFile(folder + name))) << name;
        EXPECT_EQ(Opened(), "1\n" + folder + name + "\n") << name;
    }
}

TEST_F(OpenerTest, WithoutAnOpenerTheWorksheetIsWrittenAndTheUserTold) {
    const std::string folder = Folder("out");
    const std::string path = folder + "w.pdf";
    auto environment = Environment();
    environment["PATH"] = Folder("empty bin");
    const ProgramRun run =
        RunDudedur({"generate", "--seed", "1", "-o", path, "--open"}, environment);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, path + "\n");
    EXPECT_TRUE(IsCompletePdf(ReadFile(path)));
    EXPECT_NE(run.err.find("xdg-open"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nie można otworzyć"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace dudedur
