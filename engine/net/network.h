#pragma once
// HTTP for the game: a text GET and a download to a file, each answered later by asynchronous
// events of kind "http" that carry the request id (payload keys in engine/net/http_reply.h).
// A request that can't start (no address, an address of another kind, offline) still gets an id
// and fails through its reply, so callers have one path. NullNetwork answers every request with a
// failure, which the game treats as being offline.
#include <string>
#include <vector>

namespace wy {

class Runtime;

class Network {
public:
    virtual ~Network() = default;
    // Each returns the request id (>= 0).
    virtual int http_get(const std::string& url) = 0;
    virtual int http_get_file(const std::string& url, const std::string& dest_path) = 0;
    // Stops a running request; it ends with a failure reply. Unknown or finished ids do nothing.
    virtual void cancel(int id) = 0;
    // True while the device can reach the network.
    virtual bool reachable() const = 0;
    // Delivers finished replies into the runtime's asynchronous queue; called between frames.
    virtual void poll(Runtime& rt) = 0;
};

class NullNetwork : public Network {
public:
    int http_get(const std::string& url) override;
    int http_get_file(const std::string& url, const std::string& dest_path) override;
    void cancel(int) override {}  // every request fails anyway
    bool reachable() const override { return false; }
    void poll(Runtime& rt) override;

private:
    struct Pending {
        int id;
        std::string url;
    };
    int next_id_ = 1;
    std::vector<Pending> pending_;
};

}  // namespace wy
