/*
 * Runs a short tapped story as a chain of skeleton animations, where the name of the current
 * animation is the state that presses, voice callbacks and drawing all read. A press stops the
 * running voice line, starts the next animation and line, and switches touch off for a while; the
 * end of an animation moves the chain on without a press. Finished lines come back as user events
 * that arm the hints or bring the close button. The app buttons borrow the comic's skeleton
 * sprite, so they must let go of it before it is deleted.
 */
#include "game/menus/comics/obj_comics_controller.h"

#include <string>

#include "engine/draw/draw.h"
#include "engine/runtime/runtime.h"
#include "engine/services/installed_apps.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/room_change.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sound/voice_line.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "game/core/touch/hint_hand.h"
#include "game/core/touch/obj_btn_close.h"
#include "game/menus/map/obj_btn_goto_app.h"
#include "game/menus/map/promoted_apps.h"

namespace wy::game {
namespace {

constexpr const char* line_prefix = "gc_ads_comic_";

// Rounds to the nearest frame: at 60 frames a second, 3.5 seconds become 210.
int frames(double seconds) { return static_cast<int>(seconds * Runtime::fps + 0.5); }

// Promoted apps 2, 3 and 1, with the animations of their buttons.
struct ComicButton {
    // Zero-based index into promoted_apps(), so the 1 in the first entry picks the second app.
    int app;
    const char* animation;
};
constexpr ComicButton comic_buttons[] = {{1, "action_2_0"}, {2, "action_2_1"}, {0, "action_2_2"}};

}  // namespace

void obj_comics_controller::create() {
    mtObj::create();
    x = 512;
    y = 288;
    track_back_key = true;
    spr_background = load_sprite("spr_comics_background", "comics/back_ground_1.png");
    spr_background_2 = load_sprite("spr_comics_background_2", "comics/back_ground_2.png");
    spr_animation = load_sprite("spr_comics_animation", "comics/comics.json");
    sprite_index = spr_animation;
    skeleton_animation_set(*this, "action_0");
    play_line(1, voice_ended_event);
    // Touch stays off until touch_alarm turns it on, so the opening can't be tapped away at once.
    mt_enable = false;
    alarm[touch_alarm] = frames(3.5);
}

void obj_comics_controller::play_line(int n, int callback) {
    sndPlay(line_prefix + std::to_string(n), false, 0, callback >= 0 ? id : noone, callback);
}

bool obj_comics_controller::gate_open() const { return rt().first<obj_captcha>() != nullptr; }

// Stops only sounds whose name starts with the comic's prefix; other sounds play on.
void obj_comics_controller::stop_lines() {
    for (obj_sound* s : rt().all<obj_sound>()) {
        if (!s->_name.starts_with(line_prefix)) continue;
        // A stopped line calls back like one that ended.
        const int cb_obj = s->cbObj, cb_num = s->cbNum;
        // The callback is detached before the sound is destroyed, so it is raised only by the
        // explicit call below.
        s->cbObj = noone;
        s->cbNum = -1;
        rt().instance_destroy(s);
        if (cb_num >= 0) rt().event_user(cb_obj, cb_num);
    }
}

void obj_comics_controller::alarm_event(int n) {
    switch (n) {
        case touch_alarm:
            // A release while the touch was off never reached the comic.
            mt_enable = true;
            md = 0;
            break;
        case hand_alarm:
            rt().instance_create<obj_g4_hand>(x, y, depth - 150);
            alarm[hand_alarm] = frames(12);
            break;
        case hint_sound_alarm:
            snd(hint_sound);
            alarm[hint_sound_alarm] = frames(4);
            break;
        case voice_alarm:
            // Armed again before the gate check, so reminders skipped behind an open gate resume
            // after it closes.
            alarm[voice_alarm] = frames(10);
            if (gate_open()) break;
            voice_counter = voice_counter >= 5 ? 3 : voice_counter + 1;
            play_line(voice_counter, -1);
            break;
        default:
            break;
    }
}

void obj_comics_controller::user_event(int n) {
    switch (n) {
        case show_app_buttons_event:
            show_app_buttons();
            break;
        case show_close_button_event:
            show_close_button();
            break;
        case close_event:
            close();
            break;
        case voice_ended_event:
            voice_ended();
            break;
        default:
            mtObj::user_event(n);
    }
}

void obj_comics_controller::on_press() {
    if (md != 0) return;
    md = 1;
    stop_lines();
    alarm[hand_alarm] = alarm[hint_sound_alarm] = -1;
    mt_enable = false;
    alarm[touch_alarm] = frames(3);
    rt().instance_destroy(object_of<obj_g4_hand>());
    const std::string now = skeleton_animation_get(*this);
    if (now == "action_0") {
        skeleton_animation_set(*this, "action_0_");
        play_line(2, voice_ended_event);
    } else if (now == "action_1" || now == "action_0_") {
        skeleton_animation_set(*this, "action_1_");
        play_line(voice_counter, show_close_button_event);
        alarm[voice_alarm] = frames(10);
    }
}

void obj_comics_controller::on_release() { md = 0; }

// Only the two animations started by a press lead on by themselves; the end of any other changes
// nothing.
void obj_comics_controller::animation_end() {
    const std::string now = skeleton_animation_get(*this);
    if (now == "action_0_") {
        skeleton_animation_set(*this, "action_1");
    } else if (now == "action_1_") {
        skeleton_animation_set(*this, "action_2_bg");
        show_app_buttons();
    }
}

// Hints are armed only while a tap can still move the story on: the sound after 4 seconds, the
// hand after 12.
void obj_comics_controller::voice_ended() {
    const std::string now = skeleton_animation_get(*this);
    if (now == "action_1_" || now == "action_2_bg") {
        alarm[hand_alarm] = alarm[hint_sound_alarm] = -1;
    } else {
        alarm[hand_alarm] = frames(12);
        alarm[hint_sound_alarm] = frames(4);
    }
}

void obj_comics_controller::show_app_buttons() {
    Services& s = rt().services();
    for (const ComicButton& b : comic_buttons) {
        const PromotedApp& app = promoted_apps()[static_cast<std::size_t>(b.app)];
        auto* btn = rt().instance_create<obj_btn_goto_app>(x, y, depth - 100);
        btn->image_xscale = btn->image_yscale = 0.95;
        btn->bundle = app.bundle;
        // The installed check runs only for a bundle that is a package id; anything else counts as
        // not installed and gets the plain "button" skin.
        btn->download = is_package_id(app.bundle) && s.apps().is_installed(app.bundle) ? 1 : 0;
        btn->sprite_index = spr_animation;
        skeleton_animation_set(*btn, b.animation);
        skeleton_skin_set(*btn, btn->download ? "button_2" : "button");
    }
}

void obj_comics_controller::make_close_button(bool countdown) {
    auto* c = rt().instance_create<obj_btn_close>(close_x, close_y, depth - 4);
    c->cb_obj = id;
    c->cb_ind = close_event;
    c->with_timer = countdown;
    c->timer = countdown ? obj_btn_close::countdown_frames : 0;
}

// Nothing is made while the gate is open; step() supplies a button without a countdown later.
void obj_comics_controller::show_close_button() {
    if (!gate_open()) make_close_button(true);
}

// Fallback for the last two animations: once no gate, close button or sound of any kind is left,
// the player still gets a way out.
void obj_comics_controller::step() {
    if (gate_open() || rt().first<obj_btn_close>() || rt().first<obj_sound>()) return;
    const std::string now = skeleton_animation_get(*this);
    if (now == "action_2_bg" || now == "action_1_") make_close_button(false);
}

void obj_comics_controller::draw() {
    const std::string now = skeleton_animation_get(*this);
    // The first background stays through the first five frames of "action_0_", then the second
    // takes over at half scale.
    const bool first = now == "action_0" || (now == "action_0_" && image_index < 5);
    Renderer& r = rt().renderer();
    const SpriteId back = first ? spr_background : spr_background_2;
    const double scale = first ? 1 : 0.5;
    if (r.sprite_exists(back)) draw_sprite_ext(back, 0, x, y, scale, scale, 0, c_white, 1);
    draw_self();
}

void obj_comics_controller::close() {
    rt().instance_destroy(this);
    room_goto_f(rm_menu_map);
}

void obj_comics_controller::clean_up() {
    rt().instance_destroy(object_of<obj_btn_close>());
    for (obj_btn_goto_app* b : rt().all<obj_btn_goto_app>()) {
        b->sprite_index = -1;  // the skeleton is the comic's, freed below
        rt().instance_destroy(b);
    }
    Renderer& r = rt().renderer();
    for (SpriteId* s : {&spr_background, &spr_background_2, &spr_animation}) {
        // Each id is reset to -1 after the delete, so a second run finds nothing to free.
        if (*s >= 0 && r.sprite_exists(*s)) r.sprite_delete(*s);
        *s = -1;
    }
}

}  // namespace wy::game
