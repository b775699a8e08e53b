#pragma once
// HTTP for the game: a text GET and a download to a file, each answered later by asynchronous
// events (kind "http") that carry the request id. NullNetwork answers every request with a
// failure, which the game treats as being offline.
#include <string>
#include <vector>

namespace wy {

class Runtime;

class Network {
public:
    virtual ~Network() = default;
    // Each returns a request id (>= 0) or -1 when the request could not start.
    virtual int http_get(const std::string& url) = 0;
    virtual int http_get_file(const std::string& url, const std::string& dest_path) = 0;
    // Delivers finished replies into the runtime's asynchronous queue; called between frames.
    virtual void poll(Runtime& rt) = 0;
};

class NullNetwork : public Network {
public:
    int http_get(const std::string& url) override;
    int http_get_file(const std::string& url, const std::string& dest_path) override;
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
