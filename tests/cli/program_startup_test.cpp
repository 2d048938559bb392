// How the program starts, run as a program: the command line links none of Qt's libraries, and
// `dudedur` without a subcommand finds the window's executable wherever the program is laid out,
// or says on one line why it cannot start it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "run_program.h"
#include "temp_folder.h"

namespace dudedur::cli {
namespace {

namespace fs = std::filesystem;
using testing::DudedurBinary;
using testing::ProgramRun;
using testing::RunProgram;
using testing::TempFolder;

// The shared libraries that an executable names as needed, from its dynamic section.
std::vector<std::string> NeededLibraries(const std::string& executable) {
    const ProgramRun run = RunProgram({"readelf", "--dynamic", "--wide", executable});
    EXPECT_EQ(run.exitStatus, 0) << executable << ": " << run.err;
    std::vector<std::string> libraries;
    size_t start = 0;
    while (start < run.out.size()) {
        size_t end = run.out.find('\n', start);
        if (end == std::string::npos) end = run.out.size();
        const std::string line = run.out.substr(start, end - start);
        const size_t open = line.find('[');
        const size_t close = line.rfind(']');
        if (line.find("(NEEDED)") != std::string::npos && open != std::string::npos &&
            close != std::string::npos && close > open) {
            libraries.push_back(line.substr(open + 1, close - open - 1));
        }
        start = end + 1;
    }
    return libraries;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += name + ' ';
    return text;
}

bool NeedsLibraryStartingWith(const std::vector<std::string>& libraries,
                              const std::string& prefix) {
    return std::any_of(libraries.begin(), libraries.end(),
                       [&](const std::string& name) { return name.starts_with(prefix); });
}

TEST(ProgramLibraries, OnlyTheWindowLoadsQt) {
    struct Case {
        std::string executable;
        bool needsQt;
    };
    std::vector<Case> cases = {{DudedurBinary(), false}};
#ifdef DUDEDUR_WINDOW_BINARY
    cases.push_back({DUDEDUR_WINDOW_BINARY, true});
#endif
    for (const Case& c : cases) {
        const std::vector<std::string> libraries = NeededLibraries(c.executable);
        // Every program needs the C library: an empty list would mean the list was misread.
        EXPECT_TRUE(NeedsLibraryStartingWith(libraries, "libc.so"))
            << c.executable << ": " << Joined(libraries);
        EXPECT_EQ(NeedsLibraryStartingWith(libraries, "libQt"), c.needsQt)
            << c.executable << ": " << Joined(libraries);
    }
}

// Puts a copy of `from` at `to`, executable, making the folders on the way.
void CopyExecutable(const std::string& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    fs::permissions(to, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

#ifdef DUDEDUR_WINDOW_BINARY

// No display, so that a window that starts says so at once and ends.
const std::map<std::string, std::string> kNoDisplay = {
    {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}};

TEST(WindowStart, TheWindowIsFoundWhereverTheProgramIsLaidOut) {
    // What the window itself says without a display: `dudedur` must say the same once it has
    // handed over to the window.
    const ProgramRun window = RunProgram({DUDEDUR_WINDOW_BINARY}, kNoDisplay);
    ASSERT_EQ(window.exitStatus, 1) << window.err;
    ASSERT_NE(window.err, "");

    struct Case {
        const char* layout;
        const char* window;   // where the window's executable goes, relative to the top
        const char* started;  // the path that is run
    };
    const Case cases[] = {
        {"beside the program, as built", "bin/dudedur-window", "bin/dudedur"},
        {"installed in its own folder", "bin/" DUDEDUR_WINDOW_DIR "/dudedur-window", "bin/dudedur"},
        {"run through a link from another folder", "bin/dudedur-window", "link/dudedur"},
    };
    for (const Case& c : cases) {
        const TempFolder top;
        CopyExecutable(DudedurBinary(), top / "bin/dudedur");
        CopyExecutable(DUDEDUR_WINDOW_BINARY, top / c.window);
        fs::create_directories(top / "link");
        fs::create_symlink(top / "bin/dudedur", top / "link/dudedur");

        const ProgramRun run = RunProgram({top / c.started}, kNoDisplay);
        EXPECT_EQ(run.exitStatus, window.exitStatus) << c.layout << ": " << run.err;
        EXPECT_EQ(run.err, window.err) << c.layout;
        EXPECT_EQ(run.out, "") << c.layout;
    }
}

TEST(WindowStart, AWindowThatCannotBeStartedIsOneLineOfErrorNamingIt) {
    struct Case {
        const char* problem;
        const char* content;  // of bin/dudedur-window; null for none
        fs::perms permissions;
    };
    const fs::perms executable = fs::perms::owner_all;
    const Case cases[] = {
        {"no window executable", nullptr, executable},
        {"a window that is not executable",
         "\x7f"
         "ELF",
         fs::perms::owner_read},
        {"a window that the system cannot run", "neither a program nor a script\n", executable},
    };
    for (const Case& c : cases) {
        const TempFolder top;
        CopyExecutable(DudedurBinary(), top / "bin/dudedur");
        const std::string window = top / "bin/dudedur-window";
        if (c.content != nullptr) {
            std::ofstream(window) << c.content;
            fs::permissions(window, c.permissions);
        }

        const ProgramRun run = RunProgram({top / "bin/dudedur"}, kNoDisplay);
        EXPECT_EQ(run.exitStatus, 1) << c.problem << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.problem;
        EXPECT_TRUE(run.err.starts_with("dudedur: ")) << c.problem << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1)
            << c.problem << ": " << run.err;
        EXPECT_NE(run.err.find(window), std::string::npos) << c.problem << ": " << run.err;
        // The way to a worksheet without the window.
        EXPECT_NE(run.err.find("dudedur generate"), std::string::npos)
            << c.problem << ": " << run.err;
    }
}

#endif

// The command line's other commands load none of the web server's libraries; `dudedur serve`
// hands over to the server's executable, beside it as built or in its folder as installed.
TEST(ProgramLibraries, OnlyTheServerLoadsTheWebLibrary) {
    EXPECT_FALSE(NeedsLibraryStartingWith(NeededLibraries(DudedurBinary()), "libcpp-httplib"))
        << Joined(NeededLibraries(DudedurBinary()));
    EXPECT_TRUE(NeedsLibraryStartingWith(NeededLibraries(DUDEDUR_SERVE_BINARY), "libcpp-httplib"))
        << Joined(NeededLibraries(DUDEDUR_SERVE_BINARY));
    for (const char* place : {"bin/dudedur-serve", "bin/" DUDEDUR_LIBEXEC_DIR "/dudedur-serve"}) {
        const TempFolder top;
        CopyExecutable(DudedurBinary(), top / "bin/dudedur");
        CopyExecutable(DUDEDUR_SERVE_BINARY, top / place);
        const ProgramRun run = RunProgram({top / "bin/dudedur", "serve", "--help"});
        EXPECT_EQ(run.exitStatus, 0) << place << ": " << run.err;
        EXPECT_TRUE(run.out.starts_with("Użycie: dudedur serve")) << place << ": " << run.out;
    }
    const TempFolder alone;
    CopyExecutable(DudedurBinary(), alone / "bin/dudedur");
    const ProgramRun run = RunProgram({alone / "bin/dudedur", "serve"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_TRUE(run.err.starts_with("dudedur: nie znaleziono serwera WWW programu (ani "))
        << run.err;
    EXPECT_EQ(run.err.find("dudedur: ", 1), std::string::npos) << run.err;
}

}  // namespace
}  // namespace dudedur::cli
