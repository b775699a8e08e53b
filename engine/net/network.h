#pragma once
// HTTP for the game: a text GET, a download to a file and a POST, each answered later by
// asynchronous events of kind "http" that carry the request id (payload keys in
// engine/net/http_reply.h). A request that can't start (no address, an address of another kind,
// offline) still gets an id and fails through its reply, so callers have one path. NullNetwork
// answers every request with a failure, which the game treats as being offline.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/async_event.h"

namespace wy {

class Runtime;

enum class HttpMethod { get, post };

struct HttpRequest {
    HttpMethod method = HttpMethod::get;
    std::string url;
    std::string dest_path;     // GET only: the body is downloaded into this file
    std::string body;          // POST only
    std::string content_type;  // POST only
    // The largest reply body accepted; a larger one fails the request as "too large".
    // 0 keeps the network's own cap.
    std::int64_t max_bytes = 0;
};

// The reason a reply over its size cap fails with.
inline constexpr const char* http_too_large = "too large";

class Network {
public:
    virtual ~Network() = default;
    // Starts a request; returns its id (>= 0).
    virtual int request(const HttpRequest& request) = 0;
    // Stops a running request; it ends with a failure reply. Unknown or finished ids do nothing.
    virtual void cancel(int id) = 0;
    // True while the device can reach the network.
    virtual bool reachable() const = 0;
    // The replies that arrived since the last call, oldest first.
    virtual std::vector<AsyncEvent> take_events() = 0;

    int http_get(const std::string& url, std::int64_t max_bytes = 0) {
        return request({.url = url, .max_bytes = max_bytes});
    }
    int http_get_file(const std::string& url, const std::string& dest_path,
                      std::int64_t max_bytes = 0) {
        return request({.url = url, .dest_path = dest_path, .max_bytes = max_bytes});
    }
    int http_post(const std::string& url, const std::string& body, const std::string& content_type,
                  std::int64_t max_bytes = 0) {
        return request({.method = HttpMethod::post,
                        .url = url,
                        .body = body,
                        .content_type = content_type,
                        .max_bytes = max_bytes});
    }
    // Delivers finished replies into the runtime's asynchronous queue; called between frames.
    void poll(Runtime& rt);
};

class NullNetwork : public Network {
public:
    int request(const HttpRequest& request) override;
    void cancel(int) override {}  // every request fails anyway
    bool reachable() const override { return false; }
    std::vector<AsyncEvent> take_events() override;

private:
    int next_id_ = 1;
    std::vector<AsyncEvent> pending_;
};

}  // namespace wy
