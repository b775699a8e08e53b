/*
 * Runs the vehicle carousel between races. The controller builds the scene, and the arrow buttons
 * send it events that turn() answers by driving the shown vehicle out and the next one in.
 * is_page_changing blocks further turns until a vehicle reports its arrival. The choice is written
 * to global.racing_current_transport at every turn, so play() only has to report it and change the
 * room. Alarms drive the rest: a repeating idle hint in normal use, or a chain of voice, hand and
 * automatic play in the tutorial.
 */
#include "game/racing/pit_stop/pit_stop.h"

#include <cmath>

#include "engine/audio/audio_api.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/content/anim_dims.h"
#include "game/content/packs.h"
#include "game/content/transport_animations.h"
#include "game/content/transport_sounds.h"
#include "game/core/game.h"
#include "game/core/room_change.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sound/voice_line.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/hint_hand.h"
#include "game/core/touch/mt_obj.h"
#include "game/core/util/analytics.h"
#include "game/core/util/numbers.h"

namespace wy::game {
namespace {

// Alarms and steps count frames, so one second is the frame rate.
constexpr int seconds = Runtime::fps;
constexpr int idle_delay = 7 * seconds;
// How far outside the room a vehicle starts or ends its drive.
constexpr double side_margin = 300;

obj_g6_pit_stop_controller* controller() { return rt().first<obj_g6_pit_stop_controller>(); }

// The pit stop's own events are sent through cycle 10 and stop from cycle 11 on.
bool analytics_on() { return global.racing_analytics_cycle <= 10; }

std::string season_event() { return global.racing_sesonal + "+season_game_data"; }

// Does nothing when the id does not lead to a touch object.
void set_enabled(InstanceId id, bool on) {
    if (auto* b = dynamic_cast<mtObj*>(rt().find(id))) b->mt_enable = on;
}

}  // namespace

// --- Vehicle ---

void obj_g6_pit_stop_machine::create() { image_xscale = image_yscale = 0.8; }

// Loading is an event of its own because create() runs before the controller can fill in name_ and
// file_path.
void obj_g6_pit_stop_machine::user_event(int n) {
    if (n == load_machine_event) load_machine();
}

void obj_g6_pit_stop_machine::load_machine() {
    sprite_index = load_sprite_pack("spr_" + name_, file_path, get_tran_pack_name(name_));
    skeleton_animation_set(*this, "idle");
    std::string animation = get_tran_animation(name_);
    obj_g6_pit_stop_controller* c = controller();
    // The counter is above 0 once the player has turned a page, so only the first vehicle sounds
    // at once; later ones start muted and arrive() raises their gain.
    bool quiet = c && c->analytics_counter_for_arrow > 0;
    engine_snd = snd(get_parade_tran_snd(animation), true);
    audio_sound_gain(engine_snd, quiet ? 0 : gain, 0);
    AnimDimRow dm = get_anim_dim_st(animation);
    image_xscale = image_yscale = 0.8 * dm.contour_scale;
    // Replaces the y given at creation, so that the box's bottom stands at stand_y: with bb_bot
    // 100 and contour_scale 1 the scale is 0.8 and y is 480 - 80 = 400.
    y = stand_y - dm.dim.bb_bot * image_yscale;
}

void obj_g6_pit_stop_machine::drive_to(double to_x, bool leaving) {
    goal_x = to_x;
    driving = true;
    outgoing = leaving;
    // The leaving vehicle falls silent at once, and the new one stays muted until it has arrived.
    if (leaving && engine_snd >= 0) audio_stop_sound(engine_snd);
}

void obj_g6_pit_stop_machine::step() {
    if (!driving) return;
    double dx = goal_x - x;
    // Snapping within one step's reach prevents overshooting. A drive of 812 px takes 16 steps of
    // 50, and the 17th covers the last 12.
    if (std::abs(dx) <= drive_speed) {
        x = goal_x;
        arrive();
    } else {
        x += dx > 0 ? drive_speed : -drive_speed;
    }
}

void obj_g6_pit_stop_machine::arrive() {
    driving = false;
    // Both vehicles of a change cover the same distance at the same speed, so the first report may
    // already reopen the carousel.
    if (obj_g6_pit_stop_controller* c = controller()) c->page_changed();
    if (outgoing) {
        rt().instance_destroy(this);
        return;
    }
    audio_sound_gain(engine_snd, gain, 0);
}

void obj_g6_pit_stop_machine::destroy() {
    if (engine_snd >= 0) audio_stop_sound(engine_snd);
}

// --- Controller ---

bool obj_g6_pit_stop_controller::tutorial_on() const { return global.racing_pitstop_tutorial != 0; }

void obj_g6_pit_stop_controller::send(const std::string& value) const {
    if (analytics_on()) send_event(season_event(), analytics_name, value);
}

void obj_g6_pit_stop_controller::create() {
    inter_shown = is_page_changing = 0;
    // Noted before the list below can replace the vehicle, so play() reports such a replacement as
    // a change too.
    global.racing_pitstop_init_transport = global.racing_current_transport;
    analytics_counter_for_arrow = 0;
    analytics_last_direction = "0";
    // Needed by the first send(). Cycle 3 and number 2 give "3_2+pitstop".
    analytics_name = std::to_string(global.racing_analytics_cycle) + "_" +
                     std::to_string(global.racing_analytics_number) + "+pitstop";
    send("enter");
    send("curr_car_name_" + value_text(global.racing_current_transport));
    double w = rt().room_width(), h = rt().room_height();
    // A lower depth is drawn in front: background, then vehicles, then buttons, with the hand in
    // front of its button.
    rt().instance_create<obj_g6_pit_stop_bg>(w / 2, h / 2, depth - 1);
    btn_prev = rt().instance_create<obj_g6_pit_stop_btn_prev>(64, 512, depth - 5)->id;
    btn_next = rt().instance_create<obj_g6_pit_stop_btn_next>(960, 512, depth - 5)->id;
    btn_play = rt().instance_create<obj_g6_pit_stop_btn_play>(512, 480, depth - 5)->id;
    load_sprite("spr_pause_frame", "menu/spr_pause_frame_4.png");
    counter_for_regular_hand = counter_for_regular_sound = 0;
    transports = pit_stop_vehicles();
    // An empty list gives -1; turn() and room_start() check for it before they index.
    max_index = static_cast<int>(transports.size()) - 1;
    // A vehicle that is not offered shows the first one, and that one races.
    current_transport_index =
        offered_index(transports, value_text(global.racing_current_transport));
    if (!transports.empty()) {
        const OfferedVehicle& v = transports[static_cast<std::size_t>(current_transport_index)];
        global.racing_current_transport = v.name;
        auto* m = rt().instance_create<obj_g6_pit_stop_machine>(w / 2, h / 2, depth - 4);
        // Both fields must be set before the load event, which reads them.
        m->name_ = v.name;
        m->file_path = v.path;
        rt().event_user(m, obj_g6_pit_stop_machine::load_machine_event);
        current_machine = m->id;
    }
    // Progress 3 means the tutorial is done, also when it was reached in an earlier visit.
    if (global.racing_pitstop_tutorial_progress > 2) global.racing_pitstop_tutorial = 0;
    if (tutorial_on()) {
        alarm[tutorial_voice_alarm] = 10;
        // Comes after the buttons are created, since it locks every touch object that exists by
        // now. The tutorial steps unlock next and play one at a time.
        for (mtObj* t : rt().all<mtObj>()) {
            t->mt_enable = false;
            t->track_back_key = false;
        }
    } else {
        alarm[idle_hint_alarm] = idle_delay;
    }
}

void obj_g6_pit_stop_controller::room_start() {
    // Back from the pause: the vehicle shown is the one that races.
    if (!transports.empty() && current_transport_index <= max_index)
        global.racing_current_transport =
            transports[static_cast<std::size_t>(current_transport_index)].name;
}

void obj_g6_pit_stop_controller::step() {
    if (first_step_done_) return;
    first_step_done_ = true;
    // With the counter at 0 the visit shows nothing and leaves 1; the next visit shows the
    // interstitial and leaves 2. A tutorial visit counts but shows none.
    if (!tutorial_on() && global.racing_pitstop_inter_counter % 2 == 1) {
        inter_shown = 1;
        Game::current().hooks().show_interstitial(id, -1);
    }
    global.racing_pitstop_inter_counter += 1;
}

void obj_g6_pit_stop_controller::user_event(int n) {
    if (n == next_machine_event) turn(1);
    if (n == prev_machine_event) turn(-1);
    if (n == advance_tutorial_event) advance_tutorial();
}

void obj_g6_pit_stop_controller::turn(int direction) {
    // A second turn during a change would start from a vehicle still on the move. The empty check
    // also keeps the modulo below from dividing by 0.
    if (is_page_changing || transports.empty()) return;
    is_page_changing = 1;
    if (analytics_counter_for_arrow == 0)
        send(direction > 0 ? "tap_direction_first_1" : "tap_direction_first_0");
    analytics_last_direction = direction > 0 ? "_1" : "_0";
    analytics_counter_for_arrow += 1;
    if (tutorial_on()) {
        // Turning forward is what the first two tutorial steps ask for. Next is then locked until
        // tutorial_hand() opens it again at progress 1.
        if (direction > 0 && global.racing_pitstop_tutorial_progress <= 1) {
            advance_tutorial();
            set_enabled(btn_next, false);
        }
    } else {
        // The player has found the arrows, so later idle hints point at play. The wait starts
        // afresh.
        counter_for_regular_hand = 2;
        alarm[idle_hint_alarm] = idle_delay;
    }
    double w = rt().room_width(), h = rt().room_height();
    double travel = w / 2 + side_margin;
    // Forward sends the old vehicle out to the left while the new one enters from the right;
    // backward mirrors this.
    if (auto* old = dynamic_cast<obj_g6_pit_stop_machine*>(rt().find(current_machine)))
        old->drive_to(old->x - direction * travel, true);
    int count = max_index + 1;
    // Adding count before the second modulo keeps the index from going negative: from 0 backward
    // among 5, -1 + 5 gives 4. A single vehicle is followed by itself.
    current_transport_index = ((current_transport_index + direction) % count + count) % count;
    const OfferedVehicle& v = transports[static_cast<std::size_t>(current_transport_index)];
    // Set before the drive in ends, so play pressed during the change already races the new
    // vehicle.
    global.racing_current_transport = v.name;
    double from = direction > 0 ? w + side_margin : -side_margin;
    auto* m = rt().instance_create<obj_g6_pit_stop_machine>(from, h / 2, depth - 4);
    m->name_ = v.name;
    m->file_path = v.path;
    rt().event_user(m, obj_g6_pit_stop_machine::load_machine_event);
    audio_sound_gain(m->engine_snd, 0, 0);
    m->drive_to(w / 2, false);
    current_machine = m->id;
}

void obj_g6_pit_stop_controller::advance_tutorial() {
    global.racing_pitstop_tutorial_progress += 1;
    // Saved at each step, so a tutorial that was broken off resumes where it stopped.
    global.progress["racing_pitstop_tutorial_progress"] =
        std::to_string(global.racing_pitstop_tutorial_progress);
    save_progress();
    if (global.racing_pitstop_tutorial_progress > 2) global.racing_pitstop_tutorial = 0;
}

void obj_g6_pit_stop_controller::alarm_event(int n) {
    if (n == idle_hint_alarm) idle_hint();
    if (n == tutorial_voice_alarm) tutorial_voice();
    if (n == tutorial_hand_alarm) tutorial_hand();
    if (n == tutorial_play_alarm) play();
}

void obj_g6_pit_stop_controller::hand_on(InstanceId button) {
    if (Instance* b = rt().find(button))
        rt().instance_create<obj_g4_hand>(b->x, b->y, b->depth - 5);
}

void obj_g6_pit_stop_controller::idle_hint() {
    // Arms itself again, so the hint returns every 7 seconds until a turn restarts the wait.
    alarm[idle_hint_alarm] = idle_delay;
    bool even = counter_for_regular_sound % 2 == 0;
    counter_for_regular_sound += 1;
    // Without a turn, the first two hints point at next and the later ones at play. The sound
    // counter runs on separately and alternates two lines for each button, so the third hint, at
    // count 2, plays the even line for play.
    if (counter_for_regular_hand < 2) {
        sndPlay(even ? "ph_season_light_tutor_auto_pitstop_1" : "ph_light_tutor_all_collection_2");
        hand_on(btn_next);
        counter_for_regular_hand += 1;
    } else {
        sndPlay(even ? "ph_season_light_tutor_auto_pitstop_2"
                     : "ph_tutor_wubbet_collection_play_0");
        hand_on(btn_play);
    }
}

void obj_g6_pit_stop_controller::tutorial_voice() {
    switch (global.racing_pitstop_tutorial_progress) {
        case 0:
            sndPlay("ph_season_light_tutor_auto_pitstop_1", false, 0, id, next_machine_event);
            break;
        case 1:
            sndPlay("ph_continue_" + std::to_string(rt().random().irandom_range(1, 4)));
            break;
        default:
            sndPlay("ph_season_light_tutor_auto_pitstop_2");
            set_enabled(btn_next, false);
            set_enabled(btn_play, true);
            break;
    }
    // The hand follows the voice by one second, and at progress 0 or 1 the voice returns 5 seconds
    // later. The pair thus repeats every 6 seconds until the progress moves on.
    alarm[tutorial_hand_alarm] = seconds;
}

void obj_g6_pit_stop_controller::tutorial_hand() {
    int step = global.racing_pitstop_tutorial_progress;
    if (step <= 1) {
        hand_on(btn_next);
        // From here the player must tap next; the tap moves the progress to 2 and locks the button
        // again.
        if (step == 1) set_enabled(btn_next, true);
        alarm[tutorial_voice_alarm] = 5 * seconds;
        return;
    }
    hand_on(btn_play);
    // Play is pressed for the player after 2.5 seconds. advance_tutorial() moves the progress to 3
    // now, so the tutorial counts as done even before the race starts.
    alarm[tutorial_play_alarm] = seconds * 5 / 2;
    advance_tutorial();
}

void obj_g6_pit_stop_controller::play() {
    // The reports come before the cycle is raised below, because send() checks it: going from 10
    // to 11 first would drop them.
    send("scroll_count_" + std::to_string(analytics_counter_for_arrow));
    send("tap_direction_last_" + analytics_last_direction);
    std::string now = value_text(global.racing_current_transport);
    send("car_name_" + now);
    send(std::string("exit_") +
         (now != value_text(global.racing_pitstop_init_transport) ? "1" : "0"));
    // An index past 13 in the india mode or past 15 in the halloween mode closes a cycle. The loop
    // event carries the number of the cycle just ended and is sent directly, so it goes out after
    // cycle 10 too.
    bool run_out = (global.racing_india_on && global.challenge_index > 13) ||
                   (global.racing_halloween_on && global.challenge_index > 15);
    if (run_out) {
        send_event(global.racing_analytics_name, "loop",
                   std::to_string(global.racing_analytics_cycle));
        global.racing_analytics_cycle += 1;
    }
    room_goto_f(rm_g6_racing);
}

// --- Background and buttons ---

void obj_g6_pit_stop_bg::create() {
    sprite_index = load_sprite("spr_g6_pit_stop_bg", "g6_racing/pit_stop/bg_1_0.png");
}

void obj_g6_pit_stop_btn_prev::create() {
    obj_btn::create();
    sprite_index = load_sprite("spr_left_triangle", "collection/spr_left_triangle.png");
}

// The controller decides whether the tap counts; during a page change it is ignored.
void obj_g6_pit_stop_btn_prev::click() {
    if (obj_g6_pit_stop_controller* c = controller())
        rt().event_user(c, obj_g6_pit_stop_controller::prev_machine_event);
}

void obj_g6_pit_stop_btn_next::create() {
    obj_btn::create();
    sprite_index = load_sprite("spr_right_triangle", "collection/spr_right_triangle.png");
}

void obj_g6_pit_stop_btn_next::click() {
    if (obj_g6_pit_stop_controller* c = controller())
        rt().event_user(c, obj_g6_pit_stop_controller::next_machine_event);
}

void obj_g6_pit_stop_btn_play::create() {
    // The base create() runs first, so the sprite and scale set here are the last word.
    obj_btn::create();
    sprite_index = load_sprite("spr_btn_play", "menu/spr_big_play.png");
    image_xscale = image_yscale = 0.5;
}

// Calls play() directly, with no wait for a page change to end.
void obj_g6_pit_stop_btn_play::click() {
    if (obj_g6_pit_stop_controller* c = controller()) c->play();
}

}  // namespace wy::game
