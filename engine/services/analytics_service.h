#pragma once
// Delivery of analytics reports: an event by name, with or without a parameter text (the
// compact JSON the game builds). Fire and forget: nothing comes back to the game.
#include <string>

namespace wy {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // params: the parameter text; empty for a report by name only.
    virtual void send(const std::string& name, const std::string& params) = 0;
    // Called between frames; delivery work that must not block send().
    virtual void poll() {}
};

// Offline: every report is dropped.
class NullAnalytics : public AnalyticsService {
public:
    void send(const std::string&, const std::string&) override {}
};

// One report as the line that the local record and the collector both keep, without its
// newline: {"event":name,"params":...}, the parameter text as JSON (null when empty, a string
// when it is no JSON).
std::string analytics_line(const std::string& name, const std::string& params);

}  // namespace wy
