// Slow or idle connections do not hold the server: with 24 connections that never finish their
// headers, the page still answers, and each of them is closed once its time is up.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "running_server.h"

namespace dudedur {
namespace {

// A connection that sends the start of a request and then nothing.
class HalfOpenConnection {
  public:
    explicit HalfOpenConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        constexpr char kStart[] = "POST /arkusz.pdf HTTP/1.1\r\nHost: x\r\n";
        if (connected_) connected_ = ::send(socket_, kStart, sizeof kStart - 1, 0) > 0;
    }
    ~HalfOpenConnection() { ::close(socket_); }
    HalfOpenConnection(const HalfOpenConnection&) = delete;
    HalfOpenConnection& operator=(const HalfOpenConnection&) = delete;

    bool connected() const { return connected_; }
    // Whether the server closed it, waiting up to `seconds` for that.
    bool ClosedWithin(int seconds) const {
        timeval timeout{.tv_sec = seconds, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        // The server may say why before it closes: its answer is read to the end.
        char buffer[512];
        ssize_t got = 0;
        while ((got = ::recv(socket_, buffer, sizeof buffer, 0)) > 0) {
        }
        return got == 0;
    }

  private:
    int socket_;
    bool connected_ = false;
};

TEST(SlowClientsTest, TheyDoNotHoldThePage) {
    serve::ServerLimits limits;
    limits.readTimeout = std::chrono::seconds(1);
    testing::RunningServer server(limits);
    std::vector<std::unique_ptr<HalfOpenConnection>> slow;
    for (int i = 0; i < 24; ++i) {
        slow.push_back(std::make_unique<HalfOpenConnection>(server.port()));
        ASSERT_TRUE(slow.back()->connected()) << i;
    }
    httplib::Client client("127.0.0.1", server.port());
    // The page's deadline: a client that waits no longer.
    client.set_connection_timeout(3, 0);
    client.set_read_timeout(3, 0);
    const httplib::Result page = client.Get("/");
    ASSERT_TRUE(page) << httplib::to_string(page.error());
    EXPECT_EQ(page->status, 200);
    // The read timeout ends every one of them.
    for (std::size_t i = 0; i < slow.size(); ++i) {
        EXPECT_TRUE(slow[i]->ClosedWithin(10)) << i;
    }
}

// As many slow connections as the pool has workers, and more: the page waits only until the
// first of them is timed out.
TEST(SlowClientsTest, MoreThanTheWorkersAreTimedOut) {
    serve::ServerLimits limits;
    limits.workers = 4;
    limits.readTimeout = std::chrono::seconds(1);
    testing::RunningServer server(limits);
    std::vector<std::unique_ptr<HalfOpenConnection>> slow;
    for (int i = 0; i < 8; ++i) slow.push_back(std::make_unique<HalfOpenConnection>(server.port()));
    httplib::Client client("127.0.0.1", server.port());
    client.set_read_timeout(10, 0);
    const httplib::Result page = client.Get("/");
    ASSERT_TRUE(page) << httplib::to_string(page.error());
    EXPECT_EQ(page->status, 200);
}

}  // namespace
}  // namespace dudedur
