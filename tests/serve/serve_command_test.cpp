// `dudedur serve`: its options, and the program as a user starts and stops it.
#include "serve/serve_command.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "run_program.h"

// Declared so that posix_spawn hands the server the test process's own environment.
extern char** environ;

namespace dudedur::serve {
namespace {

TEST(ServeOptionsTest, Accepted) {
    const struct {
        std::vector<std::string> args;
        std::string address;
        int port;
    } cases[] = {
        {{}, "127.0.0.1", 8080},
        {{"--port", "0"}, "127.0.0.1", 0},
        {{"--address", "0.0.0.0", "--port", "65535"}, "0.0.0.0", 65535},
        {{"--address", "::1"}, "::1", 8080},
    };
    for (const auto& c : cases) {
        const Result<ServeOptions> parsed = ParseServeOptions(c.args);
        ASSERT_TRUE(parsed.ok()) << ::testing::PrintToString(c.args) << ": " << parsed.message();
        EXPECT_EQ(parsed.value().address, c.address) << ::testing::PrintToString(c.args);
        EXPECT_EQ(parsed.value().port, c.port) << ::testing::PrintToString(c.args);
    }
}

// Messages are compared whole, so any change to their wording breaks this test.
TEST(ServeOptionsTest, Refused) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--port", "65536"}, "--port: oczekiwano liczby od 0 do 65535, podano \"65536\""},
        {{"--port", "-1"}, "--port: oczekiwano liczby od 0 do 65535, podano \"-1\""},
        {{"--port", "80x"}, "--port: oczekiwano liczby od 0 do 65535, podano \"80x\""},
        {{"--port"}, "--port: brak wartości"},
        {{"--address", ""}, "--address: oczekiwano adresu, podano \"\""},
        {{"--plan", "a.ini"}, "--plan: nieznana opcja (zobacz --help)"},
    };
    for (const auto& c : cases) {
        const Result<ServeOptions> parsed = ParseServeOptions(c.args);
        ASSERT_FALSE(parsed.ok()) << ::testing::PrintToString(c.args);
        EXPECT_EQ(parsed.message(), c.message) << ::testing::PrintToString(c.args);
    }
}

// The program prints its address first, answers there, and ends with status 0 on SIGTERM and on
// SIGINT, having logged each request.
TEST(ServeProgramTest, PrintsItsAddressAndEndsOnASignal) {
    // Each signal is sent to a fresh server process.
    for (const int signal : {SIGTERM, SIGINT}) {
        int out[2];
        int err[2];
        ASSERT_EQ(pipe(out), 0);
        ASSERT_EQ(pipe(err), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's stdout carries its address and its stderr the request log, each read by the
        // test through its own pipe.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        const std::string binary = testing::DudedurBinary();
        std::vector<char*> argv = {const_cast<char*>(binary.c_str()), const_cast<char*>("serve"),
                                   const_cast<char*>("--port"), const_cast<char*>("0"), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent's copies of the write ends must be closed, or reading stderr would never
        // reach end of file after the server exits.
        close(out[1]);
        close(err[1]);
        FILE* stdoutOfServer = fdopen(out[0], "r");
        char line[256] = {};
        // fgets blocks until the server prints its first line, so no request is sent before it
        // listens.
        ASSERT_NE(fgets(line, sizeof line, stdoutOfServer), nullptr);
        const std::string address = line;
        ASSERT_TRUE(address.starts_with("http://127.0.0.1:") && address.ends_with("/\n"))
            << address;
        const int port = std::stoi(address.substr(17));
        httplib::Client client("127.0.0.1", port);
        // The query string is expected to be left out of the logged line.
        const httplib::Result page = client.Get("/api/opcje?x=1");
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        kill(pid, signal);
        int status = 0;
        // A zero exit status shows that the server handled the signal and ended on its own rather
        // than being killed by it.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status)) << "signal " << signal;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "signal " << signal;
        fclose(stdoutOfServer);
        std::string log;
        char buffer[512];
        // Read to end of file, which comes once the exited server's end of the pipe is closed.
        for (ssize_t got; (got = read(err[0], buffer, sizeof buffer)) > 0;) log.append(buffer, got);
        close(err[0]);
        EXPECT_TRUE(log.starts_with("GET /api/opcje 200 ")) << log;
    }
}

}  // namespace
}  // namespace dudedur::serve
