// Running part of a test in a forked child, so that it can be limited (address space, user id, an
// alarm against hanging) without touching the test process, and reports through its exit status.
#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace dudedur::testing {

// AddressSanitizer reserves terabytes of address space for its shadow memory, so a limit on the
// address space cannot show how much memory the code itself takes.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// How a child ended: "exit 0" for success, else its exit status or the signal that ended it.
inline std::string ChildEnd(int status) {
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// Runs `body` in a forked child that is killed by SIGALRM after `alarmSeconds` (0: no alarm), and
// returns how it ended. The child exits with what `body` returns, or 125 when it throws.
inline std::string RunInChild(const std::function<int()>& body, unsigned alarmSeconds = 0) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        if (alarmSeconds > 0) alarm(alarmSeconds);
        int code = 125;
        try {
            code = body();
        } catch (...) {
        }
        _exit(code);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return "waitpid failed";
    }
    return ChildEnd(status);
}

// The user and group a root child becomes so that permissions bind it.
inline constexpr uid_t kNobody = 65534;

// Makes a child that runs as root user and group kNobody, so that a folder's permissions count;
// any other user stays itself. False when root cannot become kNobody here.
inline bool DropRootToNobody() {
    if (geteuid() != 0) return true;
    return setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, kNobody) == 0 &&
           setresuid(kNobody, kNobody, kNobody) == 0;
}

// Lets the calling process map at most `extraBytes` more address space than it has mapped now.
// Returns false when the limit could not be set.
inline bool LimitAddressSpaceGrowth(std::size_t extraBytes) {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    if (!(statm >> pages)) return false;
    const rlim_t limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + extraBytes;
    const rlimit value{limit, limit};
    return setrlimit(RLIMIT_AS, &value) == 0;
}

}  // namespace dudedur::testing
