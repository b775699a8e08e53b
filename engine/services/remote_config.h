#pragma once
// Remote configuration: the game hands over its keys with built-in defaults, the service fetches
// the operator's values and reports each fetch as an AsyncKind::system event
//   {"id": "remote_config", "fetch": 1}   (0 when the fetch failed)
// Values are read by key as numbers; before a fetch has delivered anything they are the
// defaults (or what the service kept from an earlier run).
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/service_events.h"

namespace wy {

inline constexpr const char* remote_config_event_id = "remote_config";

AsyncEvent remote_config_event(bool fetched);

// "key;value;key;value": the defaults text. A value that is no number is 0; a key without a
// value is dropped.
std::map<std::string, double> parse_remote_defaults(std::string_view text);

class RemoteConfig : public EventSource {
public:
    // Takes the defaults and the test flag and starts a fetch; its report follows as an event.
    virtual void fetch(const std::string& defaults, int test_flag) = 0;
    // The value of a key; 0 for a key that has neither a value nor a default.
    virtual double value(const std::string& key) const = 0;
};

// Offline: answers the defaults and reports every fetch as failed.
class NullRemoteConfig : public RemoteConfig {
public:
    void fetch(const std::string& defaults, int test_flag) override;
    double value(const std::string& key) const override;
    std::vector<AsyncEvent> take_events() override;

private:
    std::map<std::string, double> values_;
    std::vector<AsyncEvent> events_;
};

}  // namespace wy
