// The window's executable, `dudedur-window`, which `dudedur` without a subcommand is replaced
// with (src/cli/main.cpp).
#include "app/run_window.h"
#include "platform/signal_cleanup.h"

int main(int argc, char** argv) {
    dudedur::platform::InstallSignalCleanup();
    return dudedur::app::RunWindow(argc, argv);
}
