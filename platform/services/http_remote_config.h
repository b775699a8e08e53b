#pragma once
// Remote configuration from an address: the local services tool, or a file:// JSON file. The
// answer is a JSON object of key -> number (true and false count as 1 and 0, a text as the
// number it holds); each value is checked on its own and a bad one is skipped, so one typo
// can't switch the rest off. The last good answer is kept in the save folder and answers, over
// the defaults, until a fetch succeeds. Without an address every fetch fails (offline).
// The test flag is taken and not used.
#include <cstdint>
#include <map>
#include <string>

#include "engine/net/network.h"
#include "engine/services/remote_config.h"
#include "platform/services/log_line.h"

namespace wy::services {

inline constexpr const char* remote_config_cache_file = "remote_config.json";

struct HttpRemoteConfigOptions {
    std::string url;       // empty: offline
    std::string save_dir;  // where the last good answer is kept
    std::int64_t max_bytes = 64 << 10;
    LogLine log;
};

class HttpRemoteConfig : public RemoteConfig {
public:
    // The network is this service's own: every reply it gives is taken here.
    HttpRemoteConfig(Network& network, HttpRemoteConfigOptions options);

    void fetch(const std::string& defaults, int test_flag) override;
    double value(const std::string& key) const override;
    std::vector<AsyncEvent> take_events() override;

private:
    // The good values of an answer; false when it is no JSON object at all.
    bool read_answer(const std::string& text, std::map<std::string, double>& out) const;
    void finish(const AsyncEvent& reply);

    Network& network_;
    HttpRemoteConfigOptions options_;
    std::map<std::string, double> values_;
    int request_ = -1;
    std::vector<AsyncEvent> events_;
};

}  // namespace wy::services
