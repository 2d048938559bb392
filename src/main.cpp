// The program's two executables. `dudedur` is the command line and links none of Qt's libraries,
// so that its commands start without loading them; without a subcommand it hands the process over
// to the window's executable, `dudedur-window`, which is built from this file as well
// (DUDEDUR_WINDOW_PROGRAM).
#ifdef DUDEDUR_WINDOW_PROGRAM

#include "app/run_window.h"

int main(int argc, char** argv) { return dudedur::app::RunWindow(argc, argv); }

#else

#include "cli/cli.h"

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
    if (argc < 2) return StartWindow(argv);
#endif
    return dudedur::cli::RunCommandLine(argc, argv);
}

#endif
