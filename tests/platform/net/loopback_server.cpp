/*
 * Answers scripted HTTP requests on a single thread that the constructor starts and the destructor
 * joins. serve accepts one client at a time and answer reads the request head, looks up the route
 * and sends the body, with pauses or a stall if the route asks for them. The test thread adds
 * routes and reads hit counts meanwhile, so both maps are guarded by mutex_. Waits for clients are
 * cut into short polls with a check of stopping between them, which lets the destructor finish
 * soon.
 */
#include "tests/platform/net/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace wy::testing {
namespace {

// The longest a single poll blocks before stopping is checked again.
constexpr int tick_ms = 20;

int bind_loopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the system pick a free port; getsockname below reads back which one it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("can't bind 127.0.0.1");
    }
    port = ntohs(addr.sin_port);
    return fd;
}

bool send_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // MSG_NOSIGNAL turns a write to a client that has left into an error return; without it
        // SIGPIPE could kill the test process. send may also take fewer bytes than asked, hence
        // the loop.
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listener_ = bind_loopback(port_);
    ::listen(listener_, 8);
    // The deadline and the listener must be set before the thread starts, since it reads both
    // without a lock.
    deadline_ = std::chrono::steady_clock::now() + lifetime;
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    // The order matters: the thread polls listener_ until it has been joined, so the socket is
    // closed last.
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

int LoopbackServer::closed_port() {
    int port = 0;
    ::close(bind_loopback(port));  // bound, never listened on, closed
    return port;
}

void LoopbackServer::route(const std::string& path, Route r) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(r);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LoopbackServer::hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

bool LoopbackServer::stopping() const {
    return stop_ || std::chrono::steady_clock::now() > deadline_;
}

void LoopbackServer::serve() {
    // Only answered connections count towards the limit; polls that time out do not.
    for (int served = 0; served < max_requests && !stopping();) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, tick_ms) <= 0) continue;
        int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        answer(client);
        ::close(client);
        ++served;
    }
}

void LoopbackServer::answer(int client) {
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 8192) {
        pollfd p{client, POLLIN, 0};
        if (stopping()) return;
        if (::poll(&p, 1, tick_ms) <= 0) continue;
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t space = head.find(' ');
    std::string method = head.substr(0, space);
    // For "GET /promo HTTP/1.1" the spaces are at 3 and 10, so this takes 10 - 3 - 1 = 6
    // characters from index 4: "/promo".
    std::string path = head.substr(space + 1, head.find(' ', space + 1) - space - 1);

    Route r{.status = 404, .body = "not here"};
    {
        std::lock_guard lock(mutex_);
        ++hits_[path];
        // The route is copied, so the lock is not held while a slow body goes out.
        if (auto it = routes_.find(path); it != routes_.end()) r = it->second;
    }
    std::string reply = "HTTP/1.1 " + std::to_string(r.status) + " " + reason(r.status) +
                        "\r\nContent-Length: " + std::to_string(r.body.size()) +
                        "\r\nConnection: close\r\n\r\n";
    if (!send_all(client, reply.data(), reply.size()) || method == "HEAD") return;

    // A 10,000-byte body with stall_after 1,000 gives end = 1,000, although the head has announced
    // the full size.
    std::size_t end = std::min(r.body.size(), r.stall_after.value_or(r.body.size()));
    std::size_t piece = r.piece > 0 ? r.piece : end;
    for (std::size_t at = 0; at < end && !stopping(); at += piece) {
        if (!send_all(client, r.body.data() + at, std::min(piece, end - at))) return;
        if (r.pause_ms > 0 && !hold(client, std::chrono::milliseconds(r.pause_ms))) return;
    }
    // Stalled: wait for the client to give up.
    if (r.stall_after) hold(client, lifetime);
}

bool LoopbackServer::hold(int client, std::chrono::milliseconds pause) const {
    auto until = std::chrono::steady_clock::now() + pause;
    char buffer[256];
    while (std::chrono::steady_clock::now() < until) {
        if (stopping()) return false;
        pollfd p{client, POLLIN, 0};
        // A result of 0 means the client closed the connection and a negative one an error; bytes
        // that do arrive are thrown away.
        if (::poll(&p, 1, tick_ms) > 0 && ::recv(client, buffer, sizeof buffer, 0) <= 0) {
            return false;
        }
    }
    return true;
}

}  // namespace wy::testing
