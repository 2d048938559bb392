// `dudedur serve [--address ADDR] [--port N]`: the web server in the foreground until SIGINT or
// SIGTERM, its address as the first line of stdout, a line per request on stderr.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/status.h"

namespace dudedur::serve {

inline constexpr const char* kDefaultAddress = "127.0.0.1";
inline constexpr int kDefaultPort = 8080;

struct ServeOptions {
    std::string address = kDefaultAddress;
    int port = kDefaultPort;  // 0: a free port
    bool help = false;
};

// The options of `serve`, or the refusal of the first that is wrong, in the command line's words.
Result<ServeOptions> ParseServeOptions(const std::vector<std::string>& args);

// The help of `dudedur serve --help`.
std::string ServeHelp();

// Runs `serve` with `args` (after the command's name); returns the exit status: 0 after a signal
// ended it, 1 when it cannot listen, 2 for wrong options.
int RunServe(const std::vector<std::string>& args);

}  // namespace dudedur::serve
