#pragma once
// A local TCP server that accepts every connection and never says a word:
// the server that never answers, or with hangUp one that closes each
// connection at once. It counts the connections it accepted.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

namespace testing_support {

class SilentServer {
public:
    explicit SilentServer(bool hangUp = false) : hangUp_(hangUp)
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 64);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~SilentServer()
    {
        stop_ = true;
        thread_.join();
        for (int c : accepted_) close(c);
        close(listener_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    int port() const { return port_; }
    int connections() const { return count_; }

private:
    void serve()
    {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, 50) <= 0) continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            ++count_;
            if (hangUp_) close(client);
            else accepted_.push_back(client);  // held open, never written
        }
    }

    bool hangUp_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> count_{0};
    std::vector<int> accepted_;
    std::thread thread_;
};

} // namespace testing_support
