// The command line's executable, `dudedur`. It links none of Qt's libraries, nor the web server's,
// so that its commands start without loading them: without a subcommand it hands the process over
// to the window's executable, `dudedur-window` (src/app/main.cpp), and with `serve` to the web
// server's, `dudedur-serve` (src/serve/main.cpp).
#include <iostream>
#include <string>
#include <string_view>

#include "cli/cli.h"
#include "platform/program_replacement.h"
#include "platform/signal_cleanup.h"

namespace {

constexpr const char* kWindowExecutable = "dudedur-window";
constexpr const char* kServeExecutable = "dudedur-serve";

// Replaces this process with `executable`, found beside this one (the build tree) or in
// DUDEDUR_LIBEXEC_DIR relative to it (the installed tree: /usr/bin and /usr/libexec/dudedur).
// Returns only when it cannot be started, with the reason; `what` names it in the reason, as
// "okna programu".
std::string StartBeside(const char* executable, const std::string& what, char** argv) {
    using dudedur::platform::OwnExecutableFolder;
    const dudedur::Result<std::string> folder = OwnExecutableFolder();
    if (!folder.ok()) return "nie można odnaleźć " + what + ": " + folder.message();
    const std::string beside = folder.value() + '/' + executable;
    const std::string installed = folder.value() + '/' + DUDEDUR_LIBEXEC_DIR + '/' + executable;
    for (const std::string& path : {beside, installed}) {
        if (!dudedur::platform::IsExecutableFile(path)) continue;
        const dudedur::Status replaced = dudedur::platform::ReplaceProgram(path, argv);
        return "nie można uruchomić " + what + " " + path + " (" + replaced.message() + ")";
    }
    return "nie znaleziono " + what + " (ani " + beside + ", ani " + installed + ")";
}

}  // namespace

int main(int argc, char** argv) {
#ifdef DUDEDUR_WINDOW_DIR
    // The window's executable sets up its own process.
    // The reason is known only once the hand-over failed: nothing is written before it.
    if (argc < 2) {
        const std::string reason = StartBeside(kWindowExecutable, "okna programu", argv);
        std::cerr << "dudedur: " << reason
                  << "; arkusz zadań bez okna zapisuje: dudedur generate\n";
        return 1;
    }
#endif
    if (argc >= 2 && std::string_view(argv[1]) == "serve") {
        const std::string reason = StartBeside(kServeExecutable, "serwera WWW programu", argv);
        std::cerr << "dudedur: " << reason << '\n';
        return 1;
    }
    dudedur::platform::InstallSignalCleanup();
    return dudedur::cli::RunCommandLine(argc, argv);
}
