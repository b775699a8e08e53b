/*
 * Follows the player through the rooms and sends analytics events about entering, time spent,
 * pauses, rating answers and first taps. room_start() resets the level fields and reports the
 * entry, alarm_event() counts seconds in timer, and room_end() reports that time as a bucket.
 * Other objects trigger reports through user events or the report methods, and the pause reports
 * depend on which instance raised the event. House metrics are kept in a protected map file, so
 * they survive between runs. A developer key also logs animation dimensions as table rows.
 */
#include "game/services/analytics_object.h"

#include "game/services/analytics/hub_reports.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/files/protected_map.h"
#include "engine/runtime/runtime.h"
#include "game/content/anim_dims.h"
#include "game/content/measure/renderer_pose_measurer.h"
#include "game/content/stages.h"
#include "game/content/transport_animations.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/state/save_path.h"
#include "game/core/util/analytics.h"
#include "game/core/util/names.h"
#include "game/services/analytics/album_source.h"
#include "game/services/analytics/hub_rooms.h"

namespace wy::game {
namespace {

constexpr int vk_f8 = 119;

std::string house_name() { return get_name_house(global.cur_house).value_or(""); }

std::string level_text(int level) { return "level_" + std::to_string(level); }

std::string short_room_name(int room) { return get_name_analytics(1, room).value_or(""); }

// Finds the album controller by object name and then by interface, so this code needs no knowledge
// of its class. Gives null when no such instance exists.
const AlbumEnterSource* album() {
    for (Instance* i : rt().all_instances()) {
        if (i->object_name() != "obj_collection_controller") continue;
        if (auto* album = dynamic_cast<const AlbumEnterSource*>(i)) return album;
    }
    return nullptr;
}

// The value a pause-screen button stands for; empty for any other caller.
std::string pause_button_value(const Instance* caller) {
    if (!caller) return "";
    const std::string& name = caller->object_name();
    if (name == "obj_btnPHome") return "button_home";
    if (name == "obj_btnBack") return "button_back";
    if (name == "obj_btnRestart") return "button_restart";
    return "";
}

bool is_home_button(const Instance* caller) {
    return caller && caller->object_name() == "obj_btnHome";
}

}  // namespace

void obj_analytics::create() {
    persistent = true;
    // A file that is missing or holds no object leaves the metrics as they were constructed.
    auto loaded = files::load_protected_map(save_path(custom_metrics_file));
    if (loaded && loaded->is_object()) custom_metrics = *loaded;
}

void obj_analytics::renew_house_name() { h_name = house_name() + "_1session"; }

void obj_analytics::report_exit_tap() { send_event(h_name, game_type, "exit_tap"); }

void obj_analytics::report_rate_us_answer(const std::string& suffix) {
    // The suffix is added to the current text, which send_rate_us_result() sets back to "button"
    // afterwards; the next answer therefore starts from the plain word.
    rateus_pressed_button += suffix;
    send_rate_us_result();
}

// Must run before the enter event is sent, because that event reads level_ and game_type.
void obj_analytics::start_level(const std::string& type) {
    timer = 0;
    game_type = type;
    complete = 0;
    last_prog_n.clear();
    level_ = global.cur_stage + 1;
}

void obj_analytics::room_start() {
    dlog("room start check if persistant");
    renew_house_name();
    // Coming back from the pause screen is no new entry: timer, game type and completion carry on,
    // and no second "enter" is sent. The house name is renewed before this return.
    if (rt().room_resumed()) return;
    dlog("room start");
    alarm[one_second] = Runtime::fps;
    int room = rt().room();
    bool tutorial = global.first_tutor == 1;
    if (room == rm_menu_map) {
        if (!tutorial) send_event("first_step_1session", "main_menu", "enter");
        // Only a tutorial player arriving from rm_menu starts the clock again here; otherwise the
        // seconds run on, and ga_menu_exit() reports them.
        if (room_pre == rm_menu && tutorial) timer = 0;
    } else if (is_mini_game_room(room)) {
        // Entering the puzzle at stage 0 counts as starting a house; the metric itself makes sure
        // a house is recorded once.
        if (room == rm_g1_assemble && global.cur_stage == 0) send_custom_metric();
        start_level(hub_game_type(room));
        if (tutorial) {
            send_event("first_step_1session", "tutorial", hub_tutorial_key(room), "enter");
        } else {
            send_event(h_name, level_text(level_), game_type, "enter");
        }
    } else if (room == rm_parade) {
        start_level(hub_game_type(room));
        if (tutorial) {
            send_event("first_step_1session", "tutorial", "final_movie", "enter");
        } else {
            send_event(h_name, "final_movie", "enter");
        }
    }
}

void obj_analytics::room_end() {
    dlog("room end check if persistant");
    renew_house_name();
    int room = rt().room();
    // Returning here also keeps room_pre and game_type, so the level goes on unbroken after the
    // pause.
    if (rt().room_persistent(room)) return;  // kept alive behind the pause screen
    dlog("room end");
    std::string bucket = std::to_string(time_bucket(timer));
    // Reads the name renewed just above, so the test follows the current house and not the
    // first_tutor flag used at room start.
    bool tutorial_house = h_name.find("tutorial") != std::string::npos;
    if (is_mini_game_room(room) && !game_type.empty()) {
        if (!tutorial_house) {
            // complete is set during play by ga_set_progress() or ga_level_complete();
            // start_level() cleared it on entry, so a level left early counts as a fail.
            if (complete == 1) {
                send_event(h_name, level_text(level_), game_type, "spent_time_success", bucket);
            } else {
                send_event(h_name, level_text(level_), game_type, "spent_time_fail", bucket);
                game_type.clear();
            }
        }
    } else if (room == rm_parade && !game_type.empty()) {
        if (global.first_run_for_tutorial == 0 && !tutorial_house)
            send_event(h_name, "final_movie", "spent_time", bucket);
        game_type.clear();
    } else if (room == rm_collection) {
        const AlbumEnterSource* source = album();
        // Without an album controller the room before comes from the global state and the way of
        // opening stays empty. An album opened by "self" gives "self_", the short name of the room
        // before, "/" and that of the next room.
        int from = source ? source->analytics_entered_from() : global.room_pre;
        send_event("collection", (source ? source->analytics_enter_source() : "") + "_" +
                                     short_room_name(from) + "/" +
                                     short_room_name(global.room_next_true));
    }
    // Stored last, so the next room_start() sees the room that was just left.
    room_pre = room;
}

void obj_analytics::alarm_event(int n) {
    if (n == one_second) {
        ++timer;
        // Alarms fire once, so each branch sets its own again to keep repeating.
        alarm[one_second] = Runtime::fps;
    } else if (n == tick_total) {
        send_event("10_sec_cutoff", "total");
        alarm[tick_total] = tick_steps;
    } else if (n == tick_room) {
        auto label = room_heartbeat_label(rt().room(), global.cur_house, global.cur_stage);
        // A room without a label skips the event, but the alarm below still goes on for the next
        // room.
        if (label) send_event("10_sec_cutoff", *label);
        alarm[tick_room] = tick_steps;
    }
}

void obj_analytics::user_event(int n) {
    switch (n) {
        case send_pause_event:
            send_pause();
            break;
        case send_custom_metric_event:
            send_custom_metric();
            break;
        case send_rate_us_result_event:
            send_rate_us_result();
            break;
        case send_racing_pause_event:
            send_racing_pause();
            break;
        case send_first_menu_tap_event:
            send_first_menu_tap();
            break;
        default:
            break;
    }
}

void obj_analytics::send_pause() {
    int room = rt().room();
    // Checks both rooms because the event can come from the pit stop itself or from the pause
    // screen opened over it.
    if (room == rm_g6_pit_stop || global.room_pre == rm_g6_pit_stop) return;
    std::string level = level_text(global.cur_stage + 1);
    std::string button = pause_button_value(rt().other());
    if (!button.empty()) {
        // A pause-screen button is pressed in the pause room, so the game is taken from the room
        // before. The home button in the branch below is pressed in the game, so there the current
        // room counts.
        std::string type = is_mini_game_room(global.room_pre) ? hub_game_type(global.room_pre) : "";
        if (!type.empty()) send_event(h_name, level, type, "pause", button);
    } else if (is_home_button(rt().other()) && is_mini_game_room(room)) {
        send_event(h_name, level, hub_game_type(room), "pause", "enter");
    }
}

void obj_analytics::send_custom_metric() {
    int room = rt().room();
    std::string kind = room == rm_g1_assemble   ? "start_building"
                       : room == rm_g4_building ? "finish_building"
                                                : "";
    if (kind.empty()) return;
    std::string house = house_name();
    // Among size + 1 numbered keys at least one is free, so the loop ends by storing the house or
    // finding it. With start_building_1 and start_building_2 stored, last is 3 and a new house
    // gets start_building_3.
    std::size_t last = custom_metrics.size() + 1;
    for (std::size_t k = 1; k <= last; ++k) {
        std::string key = kind + "_" + std::to_string(k);
        auto it = custom_metrics.find(key);
        // The first free number is the house's place in order: the event tells which house this
        // is, counted from 1, for this kind.
        if (it == custom_metrics.end()) {
            custom_metrics[key] = house;
            send_event("custom_metrics", kind, std::to_string(k), house);
            if (!files::save_protected_map(save_path(custom_metrics_file), custom_metrics))
                dlog("custom_metrics.map could not be saved");
            return;
        }
        // The house is already recorded for this kind, so nothing is sent or saved again.
        if (it->is_string() && it->get<std::string>() == house) return;
    }
}

void obj_analytics::send_rate_us_result() {
    struct Trigger {
        // A reference, so clearing it below clears the global flag itself.
        int& flag;
        std::string name;
    };
    std::vector<Trigger> triggers = {
        {global.rateus_standart_event, "main_menu_standard"},
        {global.rateus_on_parental_enter_event,
         "parent_corner_" + std::to_string(global.rateus_on_parental_enter_cnt)},
        {global.rateus_on_pause_event,
         "pause + " + house_name() + " + " + std::to_string(global.cur_stage + 1)},
        {global.rateus_on_menu_new_event, "main_menu_1st_time"},
    };
    // The first raised flag in list order names the event, and only that flag is cleared. Others
    // stay raised for a later answer.
    for (Trigger& t : triggers) {
        if (t.flag == 0) continue;
        t.flag = 0;
        send_event("rate_us_data", t.name, rateus_pressed_button);
        break;
    }
    rateus_pressed_button = "button";
}

void obj_analytics::send_racing_pause() {
    const std::string& name = global.racing_analytics_name;
    std::string button = pause_button_value(rt().other());
    bool home = is_home_button(rt().other());
    // A caller that is neither the home button nor a pause-screen button sends nothing and leaves
    // racing_pitstop unchanged.
    if (!home && button.empty()) return;
    if (racing_pitstop == 0) {
        send_event(name, "pause", home ? "enter" : button);
        return;
    }
    if (home) {
        send_event(name, "pitstop_show", "enter");
        return;
    }
    // "button_back" becomes "continue", while "button_home" becomes "exit_button_home".
    std::string value = button == "button_back" ? "continue" : "exit_" + button;
    send_event(name, "pitstop_show", value);
    // Cleared only by an answer, not by "enter", so the choice that follows an opening is still
    // reported as a pit stop one.
    racing_pitstop = 0;
}

void obj_analytics::send_first_menu_tap() {
    // Run 5 is sent as "5" and run 6 as "others", which keeps the number of different values
    // small.
    std::string run = global.runCount <= 5 ? std::to_string(global.runCount) : "others";
    send_event("first_menu_tap", run, first_menu_tap);
    // Cleared on both paths, since report_first_menu_tap() also sends through here.
    global.analytics_first_main_menu_tap = 0;
}

void obj_analytics::report_first_menu_tap(const std::string& what) {
    first_menu_tap = what;
    send_first_menu_tap();
}

void obj_analytics::report_menu_exit(const std::string& label) { ga_menu_exit(label); }

void obj_analytics::key_press(int key) {
    if (key == vk_f8 && rt().options().dev) dump_animation_dimensions();
}

void obj_analytics::dump_animation_dimensions() {
    std::vector<std::string> transports;
    for (int house = 0; house < global.buildings_cnt; ++house) {
        for (int stage = 0; stage < get_level_nums(house); ++stage) {
            auto tran = get_stage_tran_name(house, stage);
            // Several stages can share a transport; each is measured once, in the order it first
            // appears.
            if (!tran || std::find(transports.begin(), transports.end(), *tran) != transports.end())
                continue;
            transports.push_back(*tran);
        }
    }
    RendererPoseMeasurer measurer(rt().renderer());
    for (const std::string& tran : transports) {
        std::string animation = get_tran_animation(tran);
        SpriteId skeleton =
            load_sprite("spr_dump_anim", "transport/animation/" + animation + ".json", true);
        SpriteId contour =
            load_sprite("spr_dump_contour", "transport/contour/spr_c_" + tran + "_0.png", true);
        // The pose is measured from the skeleton, and the contour picture's width then gives the
        // row its scale.
        AnimDim measured = get_anim_dim(measurer, skeleton, "__setup", 100);
        AnimDimRow row = anim_dim_row(measured, rt().renderer().sprite_get_width(contour));
        char scale[32];
        // Two decimals: a scale of 0.5 is printed as 0.50.
        std::snprintf(scale, sizeof scale, "%.2f", row.contour_scale);
        const AnimDim& d = row.dim;
        // Each log line is a braced row with a trailing comma, ready to go into an initializer
        // list; the order of the numbers must match the fields of the table that takes it.
        dlog("\t\t{\"" + animation + "\", " + std::to_string(d.width) + ", " +
             std::to_string(d.height) + ", " + std::to_string(d.xoffset) + ", " +
             std::to_string(d.yoffset) + ", " + std::to_string(d.bb_left) + ", " +
             std::to_string(d.bb_right) + ", " + std::to_string(d.bb_top) + ", " +
             std::to_string(d.bb_bot) + ", " + scale + "},");
    }
}

}  // namespace wy::game
