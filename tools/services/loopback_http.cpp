/*
 * A small blocking HTTP server on the loopback interface. After bind has opened the listening
 * socket, serve_until takes one client at a time, and answer reads its request, calls the handler
 * and sends a single reply before the connection is closed. Clients that arrive meanwhile wait in
 * the listen queue. Deadlines use the steady clock, so a change of the system time doesn't move
 * them.
 */
#include "tools/services/loopback_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace wy::services_tool {
namespace {

using Clock = std::chrono::steady_clock;
// The longest one client may take to send its request, so a silent one can't hold up the rest
// until the serving deadline.
constexpr auto request_time = std::chrono::seconds(5);

// Waits until fd can be read, at most until the deadline.
bool readable(int fd, Clock::time_point deadline) {
    // The cast rounds down, so less than a millisecond left counts as no time.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    // One call waits 200 ms at most, even with 5 seconds left. False can therefore mean "not yet",
    // and callers loop on the clock.
    return ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 200))) > 0;
}

bool send_all(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, so the loop goes on from where it stopped.
        // MSG_NOSIGNAL makes a closed peer an error return instead of a signal that would end the
        // process.
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 413:
            return "Content Too Large";
        default:
            return "Error";
    }
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::unique_ptr<LoopbackHttp> LoopbackHttp::bind(const std::string& address, int port,
                                                 std::string& error) {
    if (address != loopback_address) {
        error = "refusing to listen on " + address + ": only " + loopback_address + " is served";
        return nullptr;
    }
    if (port < 0 || port > 65535) {
        error = "no such port";
        return nullptr;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    // Lets a restarted server bind its port again while old connections are still in TIME_WAIT.
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    socklen_t len = sizeof addr;
    // Port 0 asks the system for a free port; getsockname then puts the real number in addr for
    // the new object.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<LoopbackHttp>(new LoopbackHttp(fd, ntohs(addr.sin_port)));
}

LoopbackHttp::~LoopbackHttp() { ::close(fd_); }

// The result counts accepted connections, including those that were cut off and got no reply.
int LoopbackHttp::serve_until(Clock::time_point deadline, const Handler& handler) {
    int answered = 0;
    while (Clock::now() < deadline) {
        if (!readable(fd_, deadline)) continue;
        int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        answer(client, std::min(deadline, Clock::now() + request_time), handler);
        ::close(client);
        ++answered;
    }
    return answered;
}

void LoopbackHttp::answer(int client, Clock::time_point deadline, const Handler& handler) {
    std::string data;
    char buf[4096];
    std::size_t header_end = std::string::npos;
    std::size_t content_length = 0;
    HttpAnswer out;
    bool complete = false;
    while (Clock::now() < deadline) {
        if (!readable(client, deadline)) continue;
        ssize_t n = ::recv(client, buf, sizeof buf, 0);
        // Zero means the client closed its side, a negative value an error.
        if (n <= 0) break;
        data.append(buf, static_cast<std::size_t>(n));
        if (header_end == std::string::npos) {
            header_end = data.find("\r\n\r\n");
            if (header_end == std::string::npos) {
                // Applies only while the blank line is still awaited; body bytes are limited by
                // the declared length.
                if (data.size() > max_header_bytes) break;
                continue;
            }
            // Header names ignore case, so the search runs on a lower-case copy; the handler gets
            // the original text.
            std::string headers = lower(data.substr(0, header_end));
            auto at = headers.find("\r\ncontent-length:");
            if (at != std::string::npos) {
                // 17 is the length of the searched text: 2 for the line break, 14 for the name, 1
                // for the colon. strtoull skips the blanks after it. Without the header the length
                // stays 0.
                content_length = std::strtoull(headers.c_str() + at + 17, nullptr, 10);
                if (content_length > max_body_bytes) {
                    out = {413, "text/plain", "too large\n"};
                    complete = true;
                    // Marks the reply as already made, so the handler is skipped below.
                    header_end = std::string::npos;
                    break;
                }
            }
        }
        // The 4 is the blank line: with header_end 100 and a length of 20, the request is complete
        // at 124 bytes.
        if (data.size() - (header_end + 4) >= content_length) {
            complete = true;
            break;
        }
    }
    if (!complete) return;  // cut off: nothing to answer
    if (header_end != std::string::npos) {
        std::string line = data.substr(0, data.find("\r\n"));
        auto s1 = line.find(' ');
        // Searching from npos finds nothing, so a line without a space ends up as a 400 too.
        auto s2 = line.find(' ', s1 == std::string::npos ? s1 : s1 + 1);
        if (s1 == std::string::npos || s2 == std::string::npos) {
            out = {400, "text/plain", "bad request\n"};
        } else {
            // For "GET /a HTTP/1.1" s1 is 3 and s2 is 6, giving "GET" and the 2 characters "/a".
            // Bytes beyond the declared length are left out of the body.
            out = handler(line.substr(0, s1), line.substr(s1 + 1, s2 - s1 - 1),
                          data.substr(header_end + 4, content_length));
        }
    }
    std::string head = "HTTP/1.1 " + std::to_string(out.status) + " " + reason(out.status) +
                       "\r\nContent-Type: " + out.content_type +
                       "\r\nContent-Length: " + std::to_string(out.body.size()) +
                       "\r\nConnection: close\r\n\r\n";
    send_all(client, head + out.body);
}

}  // namespace wy::services_tool
