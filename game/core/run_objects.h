#pragma once
// The services' run-wide objects as the core's room changes and start room drive them. Those
// objects derive from these and are found by their object names, so the core needs none of
// their headers.
#include <string_view>

namespace wy::game {

// The analytics hub (obj_analytics) and its two ten-second heartbeats.
class AnalyticsHeartbeats {
public:
    virtual ~AnalyticsHeartbeats() = default;
    // Starts the heartbeat of the room being entered again from ten seconds.
    virtual void restart_room_heartbeat() = 0;
    // Starts the heartbeat of the whole run again from ten seconds.
    virtual void restart_total_heartbeat() = 0;
};

// The package controller (obj_QIB_andr), which owns the rate-us prompt's timer.
class RateUsPromptTimer {
public:
    virtual ~RateUsPromptTimer() = default;
    // Stops the timer: a fade change never shows the prompt.
    virtual void stop_rate_us_prompt() = 0;
};

// The house map (obj_menu_map): a shown store promotion pop-up drops the rate-us prompt.
class StorePromoShown {
public:
    virtual ~StorePromoShown() = default;
    virtual bool store_promo_shown() const = 0;
};

inline constexpr std::string_view obj_analytics_name = "obj_analytics";
inline constexpr std::string_view obj_QIB_andr_name = "obj_QIB_andr";

}  // namespace wy::game
