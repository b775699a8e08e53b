#pragma once
// A small HTTP/1.1 server that listens on 127.0.0.1 only, answers one connection at a time
// (one request each, then the connection closes) and stops by itself at its deadline. Slow or
// oversized requests are cut off, so no client can hold it.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "tools/services/service_routes.h"

namespace wy::services_tool {

// The one address the server binds to.
inline constexpr const char* loopback_address = "127.0.0.1";

using Handler = std::function<HttpAnswer(const std::string& method, const std::string& target,
                                         const std::string& body)>;

class LoopbackHttp {
public:
    static constexpr std::size_t max_header_bytes = 16 << 10;
    static constexpr std::size_t max_body_bytes = 1 << 20;

    // Binds address:port (port 0: the system picks a free one). Refuses any address but
    // 127.0.0.1; null with the reason in error when it can't.
    static std::unique_ptr<LoopbackHttp> bind(const std::string& address, int port,
                                              std::string& error);
    ~LoopbackHttp();
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    int port() const { return port_; }
    // Serves until the deadline; returns the number of requests answered.
    int serve_until(std::chrono::steady_clock::time_point deadline, const Handler& handler);

private:
    LoopbackHttp(int fd, int port) : fd_(fd), port_(port) {}
    void answer(int client, std::chrono::steady_clock::time_point deadline, const Handler& handler);

    int fd_;
    int port_;
};

}  // namespace wy::services_tool
