/*
 * Spawns a program without a shell, sending its output and errors to temporary files and its input
 * from /dev/null. It waits for the program, then reads the files and deletes them. The environment
 * is the inherited one, with the given variables replacing any of the same name.
 */
#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace dudedur::testing {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& args,
                      const std::map<std::string, std::string>& environment) {
    // Output goes to files, not pipes, so waiting for the program before reading cannot stall on a
    // full pipe.
    char outPath[] = "/tmp/dudedur-test-out-XXXXXX";
    char errPath[] = "/tmp/dudedur-test-err-XXXXXX";
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);

    // posix_spawnp takes non-const char* arrays ending in a null pointer, so the arguments are
    // copied into strings that outlive the spawn.
    std::vector<std::string> argvText = args;
    std::vector<char*> argv;
    for (std::string& arg : argvText) argv.push_back(arg.data());
    argv.push_back(nullptr);

    // Inherited variables go in first and the given ones after, so a given key replaces the
    // inherited value.
    std::map<std::string, std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const size_t equals = text.find('=');
        if (equals != std::string::npos) merged[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [key, value] : environment) merged[key] = value;
    std::vector<std::string> envText;
    for (const auto& [key, value] : merged) envText.push_back(key + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : envText) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    ProgramRun run;
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A program killed by a signal reports 128 plus the signal's number, for example 137 for
        // signal 9; if the spawn fails, exitStatus stays -1.
        run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    close(errFd);
    // The files are read only after the child has been waited for and the descriptors have been
    // closed.
    run.out = ReadAll(outPath);
    run.err = ReadAll(errPath);
    unlink(outPath);
    unlink(errPath);
    return run;
}

}  // namespace dudedur::testing
