#pragma once
// A scripted Network for tests of game code. It records every request and answers only when the
// test says so; the answers reach the game at the next poll, like real replies.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/network.h"
#include "engine/runtime/async_event.h"

namespace wy {

class FakeNetwork : public Network {
public:
    struct Request {
        int id;
        HttpRequest http;  // as the game asked for it
        bool finished = false;
    };

    // While false, reachable() says so and every new request fails at once.
    bool online = true;

    // Answers a request: a text GET or a POST gets the body as its result, a download gets the
    // body written to its file. A status outside 200-299 fails the request instead, and so does
    // a body over the request's size cap, as on the real network.
    void reply(int id, const std::string& body, long http_status = 200);
    void progress(int id, std::int64_t downloaded, std::int64_t total);
    void fail(int id, const std::string& error = "failed", long http_status = 0);

    const std::vector<Request>& requests() const { return requests_; }
    // The newest request whose address contains the text; null when there is none.
    const Request* find(const std::string& url_part) const;

    int request(const HttpRequest& request) override;
    void cancel(int id) override;
    bool reachable() const override { return online; }
    std::vector<AsyncEvent> take_events() override;

private:
    // The running request with that id; null when it is unknown or finished.
    Request* running(int id);

    std::vector<Request> requests_;
    std::vector<AsyncEvent> events_;
};

}  // namespace wy
