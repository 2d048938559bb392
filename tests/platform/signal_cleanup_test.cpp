// What each program's main sets up for the file layer, shown in child processes so that the test
// process keeps its own signals: no temporary file outlives SIGINT, SIGTERM or SIGHUP, and a write
// past the file-size limit is a failure like any other. The file layer alone changes no signal.
#include "platform/signal_cleanup.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/file_replacement.h"
#include "platform/system_reason.h"
#include "temp_folder.h"

namespace dudedur::platform {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempFolder;

// Runs `body` in a forked child and tells how it ended: "exit N" or "signal N".
std::string InChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return "waitpid failed";
    }
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

std::string Signalled(int signal) { return "signal " + std::to_string(signal); }

void (*Disposition(int signal))(int) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};

TEST(SignalCleanup, TheFileLayerAloneLeavesEverySignalAsItWas) {
    TempFolder folder;
    const std::string end = InChild([&] {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) {
            if (Disposition(signal) != SIG_DFL) return 2;
        }
        Result<FileReplacement> file =
            FileReplacement::Begin(folder / "w.pdf", ExistingTarget::kReplace);
        if (!file.ok() || !file.value().Write("new").ok() || !file.value().Commit().ok()) return 3;
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) {
            if (Disposition(signal) != SIG_DFL) return 10 + signal;
        }
        return 0;
    });
    EXPECT_EQ(end, "exit 0") << "exit 10 + n: the file layer changed signal n";
}

TEST(SignalCleanup, EachSignalRemovesTheListedFilesAndEndsTheProcess) {
    for (const int signal : kCleanedSignals) {
        TempFolder folder;
        const std::string listed = folder / ".dudedur-listed";
        const std::string unlisted = folder / "kept";
        std::ofstream(listed) << "part of a file";
        std::ofstream(unlisted) << "another file";
        // An unfinished replacement as well: its unnamed content goes with the process.
        const std::string end = InChild([&] {
            InstallSignalCleanup();
            Result<FileReplacement> file =
                FileReplacement::Begin(folder / "w.pdf", ExistingTarget::kReplace);
            if (!file.ok() || !file.value().Write(std::string(100000, 'x')).ok()) return 2;
            if (!ListTemporaryFile(listed)) return 3;
            raise(signal);
            return 4;
        });
        EXPECT_EQ(end, Signalled(signal)) << strsignal(signal);
        EXPECT_FALSE(fs::exists(listed)) << strsignal(signal);
        EXPECT_EQ(ReadFile(unlisted), "another file") << strsignal(signal);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
            << strsignal(signal) << ": something else was left";
    }
}

TEST(SignalCleanup, AHandlerTheProgramInstalledStays) {
    const std::string end = InChild([] {
        struct sigaction own {};
        own.sa_handler = [](int) {};
        sigemptyset(&own.sa_mask);
        sigaction(SIGTERM, &own, nullptr);
        InstallSignalCleanup();
        if (Disposition(SIGTERM) != own.sa_handler) return 2;
        // The other two are the cleanup's.
        if (Disposition(SIGINT) == SIG_DFL || Disposition(SIGHUP) == SIG_DFL) return 3;
        return 0;
    });
    EXPECT_EQ(end, "exit 0");
}

TEST(SignalCleanup, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile) {
    TempFolder folder;
    const std::string path = folder / "w.pdf";
    std::ofstream(path) << "old content";
    const std::string end = InChild([&] {
        InstallSignalCleanup();
        const rlimit limit{20000, 20000};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        const Status written = ReplaceFileContent(path, std::string(100000, 'n'));
        if (written.ok()) return 3;
        return written.message().find(platform::SystemReason(EFBIG)) != std::string::npos ? 0 : 4;
    });
    EXPECT_EQ(end, "exit 0") << Signalled(SIGXFSZ) << " is SIGXFSZ; exit 4: another failure";
    EXPECT_EQ(ReadFile(path), "old content");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(SignalCleanup, ListingRefusesWhatTheHandlerCouldNotRemove) {
    EXPECT_FALSE(ListTemporaryFile(std::string(PATH_MAX, 'a')));
    // Fills the list in a child, so that the test process keeps its slots.
    const std::string end = InChild([] {
        int listed = 0;
        while (listed < 1000 && ListTemporaryFile("/nonexistent/" + std::to_string(listed))) {
            ++listed;
        }
        if (listed == 0 || listed == 1000) return 2;
        UnlistTemporaryFile("/nonexistent/0");
        return ListTemporaryFile("/nonexistent/again") ? 0 : 3;
    });
    EXPECT_EQ(end, "exit 0");
}

}  // namespace
}  // namespace dudedur::platform
