#pragma once
// A small HTTP server for tests, bound to 127.0.0.1 on a port the system picks. It serves
// scripted routes one connection at a time, answers at most max_requests requests and stops by
// itself after its lifetime, so no test can keep it busy.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace wy::testing {

struct Route {
    int status = 200;
    std::string body;
    // Sends this many body bytes, then nothing more, holding the connection until the client
    // leaves or the server stops.
    std::optional<std::size_t> stall_after;
    // When above 0, the body goes out in pieces of this size with a pause after each; a piece
    // of 1 byte with a long pause is a trickle. A client that leaves ends the answer at once.
    std::size_t piece = 0;
    int pause_ms = 0;
};

class LoopbackServer {
public:
    static constexpr int max_requests = 64;
    static constexpr std::chrono::seconds lifetime{20};

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Paths without a route answer 404.
    void route(const std::string& path, Route r);
    std::string url(const std::string& path) const;
    int port() const { return port_; }
    // Requests seen for a path, any method.
    int hits(const std::string& path) const;

    // A loopback port that nothing listens on: connecting to it is refused.
    static int closed_port();

private:
    void serve();
    void answer(int client);
    // Waits, reading what the client sends; false when it leaves or the server stops.
    bool hold(int client, std::chrono::milliseconds pause) const;
    bool stopping() const;

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::chrono::steady_clock::time_point deadline_;
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
    std::thread thread_;
};

}  // namespace wy::testing
