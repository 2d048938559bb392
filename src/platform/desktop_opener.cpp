#include "platform/desktop_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>
#include <utility>

extern char** environ;

namespace dudedur::platform {

Status OpenWithDesktop(const std::string& target) {
    if (target.starts_with('-')) return Status::Error("ścieżka nie może zaczynać się od \"-\"");
    posix_spawn_file_actions_t actions;
    if (const int error = posix_spawn_file_actions_init(&actions); error != 0) {
        return Status::Error("nie można uruchomić programu xdg-open (" +
                             std::string(std::strerror(error)) + ")");
    }
    // The opener's output would mix with the program's own; these fail only without memory, and
    // then the opener just keeps the program's streams.
    for (const auto& [stream, flags] :
         {std::pair{STDIN_FILENO, O_RDONLY}, std::pair{STDOUT_FILENO, O_WRONLY},
          std::pair{STDERR_FILENO, O_WRONLY}}) {
        static_cast<void>(
            posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", flags, 0));
    }
    std::string program = "xdg-open";
    std::string argument = target;  // one argument, never seen by a shell
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    const int spawned = posix_spawnp(&opener, "xdg-open", &actions, nullptr, argv, environ);
    static_cast<void>(posix_spawn_file_actions_destroy(&actions));  // fails only when not set up
    if (spawned != 0) {
        return Status::Error("nie można uruchomić programu xdg-open (" +
                             std::string(std::strerror(spawned)) +
                             "); zainstaluj pakiet xdg-utils");
    }
    // xdg-open hands the file to the viewer and exits; reap it without making anyone wait. Its
    // exit status is not looked at: the viewer reports its own failures to the user.
    std::thread([opener] { static_cast<void>(waitpid(opener, nullptr, 0)); }).detach();
    return Status::Ok();
}

}  // namespace dudedur::platform
