// `dudedur serve`'s HTTP server: the page and its interface over the one pipeline, with the limits
// that keep slow or idle connections from holding it. Each request is independent; nothing is kept
// between requests and nothing is written to the file system.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>

#include "common/status.h"

namespace dudedur::serve {

struct ServerLimits {
    // Threads that read requests and write answers. More than the slow connections one client
    // is likely to hold, since a connection pins a worker while it lasts; making sheets takes
    // a sheet maker besides (sheet_makers.h).
    std::size_t workers = 64;
    // The longest wait for each piece of a request's headers or body, and for the client to take
    // each piece of the answer.
    std::chrono::seconds readTimeout{5};
    std::chrono::seconds writeTimeout{10};
    // How long a connection may wait for its next request, and how many it may make.
    std::chrono::seconds keepAlive{2};
    std::size_t keepAliveRequests = 20;
    // A request's body, a multipart form's whole body included.
    std::size_t bodyLimit = 64 * 1024;
};

// The largest body a request may have, in KiB, for the refusal's text.
inline constexpr std::size_t kBodyLimitKiB = 64;

class WebServer {
  public:
    // Logs one line per request into `log`: the method, the path without its query, the status
    // and the milliseconds it took. Never a body, a query or a name.
    explicit WebServer(std::ostream& log, const ServerLimits& limits = {});
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // Listens on `address` and `port` (0: a free port); returns the port, or the reason it
    // cannot.
    Result<int> Bind(const std::string& address, int port);
    // Answers requests until Stop; fails when it cannot.
    Status Serve();
    // Ends Serve from any thread: the requests being answered finish first.
    void Stop();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace dudedur::serve
