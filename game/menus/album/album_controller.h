#pragma once
// The collection album (room 10): the controller that loads the store, builds the bar of
// machines waiting to be placed, keeps the page shown and runs the swipe, the idle hint, the
// voice for an empty bar and the album tutorial's timers; the background and the bar strip.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/touch/mt_obj.h"
#include "game/services/analytics/album_source.h"

namespace wy::game {

class obj_collection_controller : public mtObj, public AlbumEnterSource {
    WY_OBJECT(obj_collection_controller, mtObj)
public:
    static constexpr int build_bar_event = 0, tutorial_step_done_event = 2;
    static constexpr int tutorial_hint_alarm = 0, tutorial_voice_alarm = 1, idle_hint_alarm = 2;
    static constexpr double x_at = 180, y_at = 130;
    static constexpr double swipe_pixels = 30;

    std::string enter_source;  // "self" or "auto"
    int entered_from = -1;     // global.room_pre at entry, for the room-end report
    nlohmann::json trans = nlohmann::json::object();
    bool trans_readable = true;  // false: the file did not read; nothing saves over it
    int cur_page = 0;
    InstanceId cur_page_id = noone;
    InstanceId right_arrow = noone, left_arrow = noone;
    bool md = false;
    double mdx = 0;
    bool is_page_changing = false;
    std::map<std::string, std::string> opened_machine_in_bar;  // bar machine id -> name
    std::vector<InstanceId> opened_machine_in_bar_list;        // top first
    std::vector<double> opened_machine_in_bar_y_pos_list;      // slot y by slot index
    std::map<std::string, int> analytics_simple_hint_map, analytics_bar_hint_map,
        analytics_shadow_hint_map;
    bool all_matched_help = true;
    double xscale = 1;
    InstanceId tutorial_machine = noone;
    InstanceId tutorial_hand_to_delete = noone;
    bool tutorial_send_event_trigger = true, tutorial_send_event_hand = true;

    // The album's controller, or null outside the album.
    static obj_collection_controller* find();

    void create() override;
    void step() override;
    void draw() override;
    void on_press() override;
    void on_release_global() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    // The page's area, where a swipe starts.
    bool contains(double px, double py) const override;

    std::string analytics_enter_source() const override { return enter_source; }
    int analytics_entered_from() const override { return entered_from; }

    // A press at the finger's x starts a swipe (unless one is held) and stops the idle hint.
    void press_at(double finger_x);
    // Stops the idle hint: its timer and its hand.
    void cancel_idle_hint();
    // Saves trans as collection.map, unless the file did not read at entry.
    void save_store() const;
    // Slides every page to the given page, the new one entering from the right.
    void turn_to(int page);
    // Touch on or off for every machine, the controller and both arrows.
    void set_album_touch(bool on);

private:
    void build_bar();
    void idle_hint();
    void empty_bar_voice();
};

class obj_collection_bg : public mtObj {
    WY_OBJECT(obj_collection_bg, mtObj)
public:
    void create() override;
};

class obj_collection_bar : public Instance {
    WY_OBJECT(obj_collection_bar, Instance)
public:
    static constexpr double width = 180;
    void create() override;
    void draw() override;
};

}  // namespace wy::game
