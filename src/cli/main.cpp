// The command line's executable, `dudedur`. It links none of Qt's libraries, so that its commands
// start without loading them; without a subcommand it hands the process over to the window's
// executable, `dudedur-window` (src/app/main.cpp).
#include "cli/cli.h"
#include "platform/signal_cleanup.h"

#ifdef DUDEDUR_WINDOW_DIR
#include <iostream>
#include <string>

#include "platform/program_replacement.h"

namespace {

constexpr const char* kWindowExecutable = "dudedur-window";

int CannotStartWindow(const std::string& reason) {
    std::cerr << "dudedur: " << reason << "; arkusz zadań bez okna zapisuje: dudedur generate\n";
    return 1;
}

// Replaces this process with the window's executable, found beside this one (the build tree) or
// in DUDEDUR_WINDOW_DIR relative to it (the installed tree: /usr/bin and
// /usr/libexec/dudedur). Returns only when the window cannot be started.
int StartWindow(char** argv) {
    using dudedur::platform::OwnExecutableFolder;
    const dudedur::Result<std::string> folder = OwnExecutableFolder();
    if (!folder.ok())
        return CannotStartWindow("nie można odnaleźć okna programu: " + folder.message());
    const std::string beside = folder.value() + '/' + kWindowExecutable;
    const std::string installed =
        folder.value() + '/' + DUDEDUR_WINDOW_DIR + '/' + kWindowExecutable;
    for (const std::string& path : {beside, installed}) {
        if (!dudedur::platform::IsExecutableFile(path)) continue;
        const dudedur::Status replaced = dudedur::platform::ReplaceProgram(path, argv);
        return CannotStartWindow("nie można uruchomić okna programu " + path + " (" +
                                 replaced.message() + ")");
    }
    return CannotStartWindow("nie znaleziono okna programu (ani " + beside + ", ani " + installed +
                             ")");
}

}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef DUDEDUR_WINDOW_DIR
    // The window's executable sets up its own process.
    if (argc < 2) return StartWindow(argv);
#endif
    dudedur::platform::InstallSignalCleanup();
    return dudedur::cli::RunCommandLine(argc, argv);
}
