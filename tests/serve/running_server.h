// A server started in the test's own process on a free loopback port, and a client for it.
#pragma once

#include <httplib.h>

#include <sstream>
#include <string>
#include <thread>

#include "serve/web_server.h"

namespace dudedur::testing {

class RunningServer {
  public:
    explicit RunningServer(const serve::ServerLimits& limits = {}) : server_(log_, limits) {
        const Result<int> port = server_.Bind("127.0.0.1", 0);
        port_ = port.ok() ? port.value() : 0;
        thread_ = std::thread([this] { static_cast<void>(server_.Serve()); });
    }
    ~RunningServer() { Stop(); }
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    int port() const { return port_; }
    // A client of its own for each caller; it waits for the server's socket to take requests.
    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(30, 0);
        return client;
    }
    // Stops the server once the requests it is answering are answered, and their log lines
    // written; returns what it logged.
    std::string Stop() {
        if (thread_.joinable()) {
            server_.Stop();
            thread_.join();
        }
        return log_.str();
    }

  private:
    std::ostringstream log_;
    serve::WebServer server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace dudedur::testing
