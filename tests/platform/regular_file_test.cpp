// Reading files that anything may stand in the place of: only a regular file is read, and lines
// come out whole, cut or without their end exactly as documented, also across read blocks.
#include "platform/regular_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "temp_folder.h"

namespace dudedur::platform {
namespace {

using testing::TempFolder;

using Lines = std::vector<std::pair<std::string, bool>>;  // each line and whether it was cut

// Every line of `path` as ForEachLine hands it over.
Lines Read(const std::string& path, std::size_t maxLength, Status* status = nullptr) {
    Lines lines;
    const Status read = ForEachLine(path, maxLength, [&](std::string_view line, bool cut) {
        lines.emplace_back(std::string(line), cut);
    });
    if (status != nullptr) *status = read;
    return lines;
}

std::string Describe(const Lines& lines) {
    std::string text;
    for (const auto& [line, cut] : lines) {
        text +=
            "[" +
            (line.size() > 40 ? line.substr(0, 20) + "…(" + std::to_string(line.size()) + " bytes)"
                              : line) +
            (cut ? "|cut]" : "]");
    }
    return text;
}

TEST(ForEachLine, SplitsCutsAndKeepsWhatTheDocumentationSays) {
    // Blocks of the reader are 64 KiB: lines that cross a block's end must come out the same.
    const std::string acrossBlock(65530, 'a');
    const struct {
        std::string name;
        std::string content;
        std::size_t maxLength;
        Lines expected;
    } cases[] = {
        {"empty file", "", 10, {}},
        {"lines with newlines", "a\nbc\n", 10, {{"a", false}, {"bc", false}}},
        {"no final newline", "a\nbc", 10, {{"a", false}, {"bc", false}}},
        {"empty lines", "\n\nx\n", 10, {{"", false}, {"", false}, {"x", false}}},
        {"CRLF keeps the CR", "a\r\nb\r\n", 10, {{"a\r", false}, {"b\r", false}}},
        {"a long line is cut", "abcdefgh\nxy\n", 3, {{"abc", true}, {"xy", false}}},
        {"exactly the maximum is not cut", "abc\nabcd\n", 3, {{"abc", false}, {"abc", true}}},
        {"a cut last line without newline", "ab\nabcdef", 3, {{"ab", false}, {"abc", true}}},
        {"a cut line far longer than a block",
         std::string(200000, 'x') + "\nz\n",
         10,
         {{std::string(10, 'x'), true}, {"z", false}}},
        {"a line across a block's end",
         acrossBlock + "\n" + std::string(20, 'b') + "\n",
         100000,
         {{acrossBlock, false}, {std::string(20, 'b'), false}}},
        {"a line that reaches the maximum across a block's end",
         std::string(70000, 'c') + "\nd",
         70000,
         {{std::string(70000, 'c'), false}, {"d", false}}},
        {"a line cut across a block's end",
         std::string(70001, 'c') + "\nd",
         70000,
         {{std::string(70000, 'c'), true}, {"d", false}}},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        const std::string path = folder / "lines";
        std::ofstream(path, std::ios::binary) << c.content;
        Status status = Status::Ok();
        const Lines lines = Read(path, c.maxLength, &status);
        EXPECT_TRUE(status.ok()) << c.name << ": " << status.message();
        EXPECT_EQ(Describe(lines), Describe(c.expected)) << c.name;
    }
}

// Runs `open` in a child process and fails the test when it has not returned within ten seconds,
// instead of hanging the test run: a FIFO opened for reading waits for a writer.
void ExpectReturnsPromptly(const std::string& label, void (*open)(const std::string&),
                           const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        open(path);
        _exit(0);
    }
    int status = 0;
    pid_t done = 0;
    for (int wait = 0; wait < 1000 && done == 0; ++wait) {
        done = waitpid(child, &status, WNOHANG);
        if (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (done == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ADD_FAILURE() << label << ": still waiting after ten seconds";
        return;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << label;
}

TEST(RegularFile, RefusesAnythingButARegularFileWithoutWaiting) {
    TempFolder folder;
    const std::string fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_directory(folder / "folder");
    // First where a hang would not hang the test run: a FIFO with no writer must be refused at
    // once.
    ExpectReturnsPromptly(
        "RegularFile::Open",
        [](const std::string& path) {
            if (RegularFile::Open(path).ok()) _exit(1);
        },
        fifo);
    ExpectReturnsPromptly(
        "ForEachLine",
        [](const std::string& path) {
            if (ForEachLine(path, 10, [](std::string_view, bool) {}).ok()) _exit(1);
        },
        fifo);
    if (HasFailure()) return;

    const struct {
        std::string name;
        std::string path;
        std::string message;
    } cases[] = {
        {"fifo", fifo, "To nie jest zwykły plik: " + fifo},
        {"folder", folder / "folder", "To nie jest zwykły plik: " + folder / "folder"},
        {"endless device", "/dev/zero", "To nie jest zwykły plik: /dev/zero"},
        {"missing file", folder / "missing", "Nie można otworzyć pliku " + folder / "missing"},
    };
    for (const auto& c : cases) {
        const Result<RegularFile> file = RegularFile::Open(c.path);
        EXPECT_FALSE(file.ok()) << c.name;
        EXPECT_EQ(file.message().rfind(c.message, 0), 0u) << c.name << ": " << file.message();
        Status status = Status::Ok();
        EXPECT_TRUE(Read(c.path, 10, &status).empty()) << c.name;
        EXPECT_FALSE(status.ok()) << c.name;
    }
}

TEST(RegularFile, ReadsARegularFileToItsEnd) {
    TempFolder folder;
    const std::string path = folder / "data";
    const std::string content = std::string(100000, 'q') + "end";
    std::ofstream(path, std::ios::binary) << content;
    Result<RegularFile> file = RegularFile::Open(path);
    ASSERT_TRUE(file.ok()) << file.message();
    std::string read;
    char buffer[4096];
    for (;;) {
        const Result<std::size_t> count = file.value().Read(buffer, sizeof buffer);
        ASSERT_TRUE(count.ok()) << count.message();
        if (count.value() == 0) break;
        read.append(buffer, count.value());
    }
    EXPECT_EQ(read, content);
}

}  // namespace
}  // namespace dudedur::platform
