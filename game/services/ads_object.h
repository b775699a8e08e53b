#pragma once
// The ads object: one instance for the run (made at the end of the splash, then persistent). It
// loads interstitials and shows one at a few chosen moments, at most one each 30 s, and keeps
// one banner at the view's top left in the listed rooms. Everything waits on the ads service's
// reports; a show whose close never comes is ended by a watchdog.
#include "engine/runtime/instance.h"
#include "game/core/setup/core_hooks.h"

namespace wy::game {

class obj_mediation : public Instance {
    WY_OBJECT(obj_mediation, Instance)
public:
    // User events.
    static constexpr int hide_banner_event = 0;
    static constexpr int show_banner_event = 1;
    static constexpr int show_interstitial_event = 10;
    // Alarms.
    static constexpr int load_banner_alarm = 1;
    static constexpr int place_banner_alarm = 3;
    static constexpr int removal_alarm = 4;
    static constexpr int load_interstitial_alarm = 5;
    static constexpr int reallow_alarm = 10;
    static constexpr int close_watchdog_alarm = 11;

    static constexpr int steps = 30;  // a second
    // Longest an ad may show before its close is taken as given.
    static constexpr int close_watchdog_steps = 60 * steps;

    double b_width = 0, b_height = 0;   // the banner's size in room units
    double delta_x = 0, delta_y = 0;    // the top-left area kept free for it
    int time_inter = 1;                 // 1 while an interstitial may be shown
    int int_load = 0;                   // 1 while an interstitial is loaded
    int cb_obj = noone, cb_ev = noone;  // run when the shown ad closes
    bool inter_showing = false;         // between a show and its close

    void create() override;
    void room_start() override;
    void room_end() override;
    void alarm_event(int n) override;
    void async_event(const AsyncEvent& e) override;
    void user_event(int n) override;

    void show_interstitial();
    void show_banner();
    void hide_banner();
    void load_interstitial();
    void load_banner();
    void place_banner();
    bool banner_can_show(int room) const;

private:
    bool banners_on() const;
    void closed();
};

// Creates the ads object once.
void load();

// The callers' side of an interstitial. A caller that waits gives itself and its resume event:
// the answer is true when an ad is being shown and the caller should wait (its alarm 0 is then
// its 10 s safety timer; the close clears it and runs the resume event). Without a caller the
// request only shows an ad when it can.
bool request_interstitial(int caller, int resume_event);

// The area kept free for the banner in the current room: empty without the ads object or where
// no banner can show.
BannerArea banner_area();

}  // namespace wy::game
