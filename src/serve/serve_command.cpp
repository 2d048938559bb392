/*
 * Parses the options of serve, binds the web server, prints its address and serves until SIGINT or
 * SIGTERM. Both signals are blocked before any thread exists. A waiter thread takes them with
 * sigwait and stops the server. When serving ends some other way, the main thread sends that
 * waiter SIGTERM so that it can be joined.
 */
#include "serve/serve_command.h"

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

#include "common/sheet_limits.h"
#include "serve/web_server.h"

namespace dudedur::serve {
namespace {

// Exit statuses: 0 for success or help, 1 for a server that cannot bind or serve, 2 for options
// that do not parse.
constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;
constexpr int kExitBadInput = 2;
constexpr int kMostPort = 65535;

// The signals that end the server: blocked in every thread and taken by one that waits for them,
// so that stopping happens on an ordinary thread and no request is cut off in the middle.
sigset_t EndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

Result<ServeOptions> ParseServeOptions(const std::vector<std::string>& args) {
    ServeOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help does not end the parsing, so a wrong option after it still gives its refusal.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg != "--address" && arg != "--port") {
            return Status::Error(arg + ": nieznana opcja (zobacz --help)");
        }
        // The value is always the next argument, whatever it looks like: `--port --help` reads
        // --help as the port and refuses it.
        if (i + 1 == args.size()) return Status::Error(arg + ": brak wartości");
        const std::string& value = args[++i];
        if (arg == "--address") {
            if (value.empty()) return Status::Error(arg + ": oczekiwano adresu, podano \"\"");
            options.address = value;
            continue;
        }
        int port = -1;
        std::size_t used = 0;
        try {
            // stoi throws on text that has no number or is out of int's range; both cases count as
            // nothing used, so the check below refuses them.
            port = std::stoi(value, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stoi would accept leading spaces, a plus or a minus, so the first character must be a
        // digit: " 80", "+80" and "-1" are refused, as is "80x" because not all of it was used.
        if (used != value.size() || value.empty() ||
            !std::isdigit(static_cast<unsigned char>(value[0])) || port < 0 || port > kMostPort) {
            return Status::Error(arg + ": oczekiwano liczby od 0 do " + std::to_string(kMostPort) +
                                 ", podano \"" + value + "\"");
        }
        // A repeated option keeps its last value.
        options.port = port;
    }
    return options;
}

std::string ServeHelp() {
    return "Użycie: dudedur serve [--address ADRES] [--port N]\n"
           "Udostępnia arkusze przez przeglądarkę: stronę i interfejs HTTP (docs/web.md).\n"
           "Pierwszy wiersz wyjścia to adres serwera; każde żądanie to wiersz na stderr.\n"
           "Kończy się sygnałem SIGINT (Ctrl+C) albo SIGTERM.\n"
           "  --address ADRES   adres, na którym nasłuchuje (domyślnie " +
           std::string(kDefaultAddress) +
           ")\n"
           "  --port N          port (0-" +
           std::to_string(kMostPort) + "; 0: wolny port; domyślnie " +
           std::to_string(kDefaultPort) + ")\n";
}

int RunServe(const std::vector<std::string>& args) {
    const Result<ServeOptions> parsed = ParseServeOptions(args);
    if (!parsed.ok()) {
        std::cerr << "dudedur: " << parsed.message() << '\n';
        return kExitBadInput;
    }
    const ServeOptions& options = parsed.value();
    if (options.help) {
        std::cout << ServeHelp() << std::flush;
        return kExitOk;
    }
    // Before any thread starts, so that every thread inherits the mask.
    const sigset_t signals = EndingSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    WebServer server(std::cerr);
    // Bind gives the port actually bound, which differs from the requested one when 0 was asked
    // for.
    const Result<int> port = server.Bind(options.address, options.port);
    if (!port.ok()) {
        std::cerr << "dudedur: " << port.message() << '\n';
        return kExitRefused;
    }
    const bool ipv6 = options.address.find(':') != std::string::npos;
    const std::string host = ipv6 ? "[" + options.address + "]" : options.address;
    std::cout << "http://" << host << ':' << port.value() << "/\n" << std::flush;

    std::thread waiter([&server, signals] {
        int signal = 0;
        sigwait(&signals, &signal);
        server.Stop();
    });
    const Status served = server.Serve();
    // Serving that ended without a signal wakes the waiter with one.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    if (!served.ok()) {
        std::cerr << "dudedur: " << served.message() << '\n';
        return kExitRefused;
    }
    return kExitOk;
}

}  // namespace dudedur::serve
