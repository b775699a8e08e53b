#pragma once
// The current date and time. Game logic counts frames; only the few date-driven features
// (seasonal events, the rate-us prompt) read this, and tests inject a fixed date.
#include <ctime>

namespace wy {

struct DateTime {
    int year = 2026, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime now() const override {
        std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime t = {}) : t_(t) {}
    void set(DateTime t) { t_ = t; }
    DateTime now() const override { return t_; }

private:
    DateTime t_;
};

}  // namespace wy
