#include "platform/signal_cleanup.h"

#include <limits.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>

namespace dudedur::platform {
namespace {

// Fixed slots of plain bytes, so that the handler needs no allocation and no lock.
constexpr std::size_t kSlots = 8;
std::array<std::atomic<bool>, kSlots> slotUsed{};
std::array<char[PATH_MAX], kSlots> slotPath{};

void RemoveTemporariesAndEnd(int signal) {
    for (std::size_t i = 0; i < kSlots; ++i) {
        // Nothing is left to do about a file that cannot be removed while the process ends.
        if (slotUsed[i].load()) static_cast<void>(unlink(slotPath[i]));
    }
    // The default action of the three signals ends the process, as if no handler had run. Neither
    // call can fail for a signal that was just delivered.
    static_cast<void>(std::signal(signal, SIG_DFL));
    static_cast<void>(raise(signal));
}

}  // namespace

void InstallSignalCleanup() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction current {};
            // sigaction fails only for a signal number that does not exist, which these are not.
            if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
                struct sigaction cleanup {};
                cleanup.sa_handler = RemoveTemporariesAndEnd;
                sigemptyset(&cleanup.sa_mask);
                static_cast<void>(sigaction(signal, &cleanup, nullptr));
            }
        }
        static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));  // fails only for an unknown signal
    });
}

bool ListTemporaryFile(const std::string& path) {
    if (path.size() >= PATH_MAX) return false;
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (!slotUsed[i].load()) {
            std::memcpy(slotPath[i], path.c_str(), path.size() + 1);
            slotUsed[i].store(true);
            return true;
        }
    }
    return false;
}

void UnlistTemporaryFile(const std::string& path) {
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (slotUsed[i].load() && path == slotPath[i]) slotUsed[i].store(false);
    }
}

}  // namespace dudedur::platform
