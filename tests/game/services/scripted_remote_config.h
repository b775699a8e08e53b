#pragma once
// A remote configuration whose values a test sets; every fetch is reported as successful.
#include <map>
#include <string>
#include <vector>

#include "engine/services/remote_config.h"

namespace wy::game::test {

// Answers whatever values the test sets, and reports every fetch as successful.
class ScriptedRemoteConfig : public RemoteConfig {
public:
    std::map<std::string, double> values;
    void fetch(const std::string&, int) override { events_.push_back(remote_config_event(true)); }
    double value(const std::string& key) const override {
        auto it = values.find(key);
        return it == values.end() ? 0 : it->second;
    }
    std::vector<AsyncEvent> take_events() override {
        std::vector<AsyncEvent> out;
        out.swap(events_);
        return out;
    }

private:
    std::vector<AsyncEvent> events_;
};

}  // namespace wy::game::test
