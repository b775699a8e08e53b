#pragma once
// The house map (room 7): a wide landscape that scrolls sideways under the finger with a glide
// after release, the houses of the map order standing on it, a fly-over on the first entry of
// a run, an attention bounce every 6 s, the first-run tutorial's greeting and hints, and the
// back key leading to the exit screen.
#include "engine/render/renderer.h"
#include "game/core/run_objects.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_menu_map : public mtObj, public PromoMapTarget, public StorePromoShown {
    WY_OBJECT(obj_menu_map, mtObj)
public:
    // Alarms.
    static constexpr int bounce_alarm = 0;
    static constexpr int greeting_alarm = 1;
    static constexpr int hint_alarm = 2;
    static constexpr int promo_alarm = 3;
    static constexpr int exit_alarm = 4;
    // User events.
    static constexpr int greeting_ended_event = 0;

    static constexpr int bounce_frames = 6 * 30;
    static constexpr int exit_frames = 9;  // 0.3 s
    static constexpr double map_width = 2048, map_height = 800, map_top = -112;
    static constexpr double drag_slack = 4;
    static constexpr double glide_cap = 30, glide_decay = 0.6, glide_stop = 0.5;
    static constexpr double flight_speed = 120;

    double border = 0, max_border = 0;
    int md = 0, scroll = 0, move = 0;
    double mdx = 0, dx = 0, inr = 0;
    int hw_promo_return = 0;
    int md_first_snd = 0, md_tutorial = 0;
    int help_snd_ind = 2;
    int flight_path = -1;

    void create() override;
    void destroy() override;
    bool store_promo_shown() const override { return hw_promo_return != 0; }
    void room_start() override;
    void step() override;
    void end_step() override;
    void path_end() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void draw() override;
    void on_press() override;
    void on_release_global() override;
    void on_back_key() override;
    bool contains(double px, double py) const override;
    bool promo_still() const override { return md == 0 && inr == 0 && move == 0; }
    bool promo_finger_down() const override { return md != 0; }
    double promo_offset() const override { return x; }

    // Moves every house, promo character and billboard to its map coordinate plus x.
    void move_followers();

private:
    void layout();
    void tutorial_press();
    void hint();
    void end_flight();
};

// A tapping hand over a house in the first-run tutorial: raised, pressing, raised, gone.
class obj_menu_map_hand : public Instance {
    WY_OBJECT(obj_menu_map_hand, Instance)
public:
    static constexpr int start_event = 0;
    static constexpr int frame_steps = 20;
    int t = -1;  // steps since start, -1 before it
    void create() override;
    void step() override;
    void user_event(int n) override;
};

// Starts play at once at the house with the least progress.
void scr_play_now();

}  // namespace wy::game
