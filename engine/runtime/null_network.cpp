#include "engine/net/network.h"
#include "engine/runtime/runtime.h"

namespace wy {

int NullNetwork::http_get(const std::string& url) {
    pending_.push_back({next_id_, url});
    return next_id_++;
}

int NullNetwork::http_get_file(const std::string& url, const std::string&) { return http_get(url); }

void NullNetwork::poll(Runtime& rt) {
    for (const Pending& p : pending_) {
        rt.post_async(
            {AsyncKind::http,
             {{"id", p.id}, {"status", -1}, {"url", p.url}, {"http_status", 0}, {"result", ""}}});
    }
    pending_.clear();
}

}  // namespace wy
