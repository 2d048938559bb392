// The web server's executable, `dudedur-serve`, which `dudedur serve` hands the process over to:
// the command line's other commands thus load none of the server's libraries.
#include <string>
#include <string_view>
#include <vector>

#include "serve/serve_command.h"

int main(int argc, char** argv) {
    // Started as `dudedur serve …`, or by itself.
    const int first = argc >= 2 && std::string_view(argv[1]) == "serve" ? 2 : 1;
    return dudedur::serve::RunServe(std::vector<std::string>(argv + first, argv + argc));
}
