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
    // Starts the timer: the prompt shows in `frames`.
    virtual void arm_rate_us_prompt(int frames) = 0;
    // Whether the prompt has shown since the game started.
    virtual bool rate_us_shown() const = 0;
    // The rate-us dialog was built: it counts as shown for the rest of the run.
    virtual void mark_rate_us_shown() = 0;
};

// The house map (obj_menu_map) as the cross-promotion controller signals it and the promotions
// on it follow its scroll.
class PromoMapTarget {
public:
    virtual ~PromoMapTarget() = default;
    int promo_enable = 0;  // set by the controller; the promotions are placed once the map is still
    // Neither dragged, gliding on nor flying over.
    virtual bool promo_still() const = 0;
    // A finger pressed the map and is still down.
    virtual bool promo_finger_down() const = 0;
    // The scroll offset: 0 or less, added to every map coordinate.
    virtual double promo_offset() const = 0;
};

// The house map (obj_menu_map): a shown store promotion pop-up drops the rate-us prompt.
class StorePromoShown {
public:
    virtual ~StorePromoShown() = default;
    virtual bool store_promo_shown() const = 0;
};

// The controller's user events that the parental gate fires after the rate-us dialog's rating
// or letter button, outside the parent corner.
inline constexpr int qib_open_store_page_event = 12;
inline constexpr int qib_open_support_mail_event = 13;

inline constexpr std::string_view obj_analytics_name = "obj_analytics";
inline constexpr std::string_view obj_QIB_andr_name = "obj_QIB_andr";

}  // namespace wy::game
