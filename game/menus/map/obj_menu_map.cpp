/*
 * Builds the house map and moves it sideways by a single offset, x, to which houses and promo
 * characters are tied by their starting positions. Creation sets up buttons and alarms, then room
 * start lays out the houses and works out the scroll limits. From there x is driven either by the
 * fly-over path, which shuts out touch until it ends, or by drag and glide in step. In the
 * first-run tutorial scrolling is off, and presses, the greeting's end and the hint alarm together
 * decide when the first stage starts.
 */
#include "game/menus/map/obj_menu_map.h"
#include "game/content/stages.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/draw/draw.h"
#include "engine/draw/gpu.h"
#include "engine/paths/path.h"
#include "engine/runtime/runtime.h"
#include "engine/services/store_popup.h"
#include "game/core/house_lists.h"
#include "game/core/progress.h"
#include "game/core/room_change.h"
#include "game/core/sound/voice_line.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/obj_btn.h"
#include "game/core/util/analytics.h"
#include "game/menus/collection/obj_btn_collection.h"
#include "game/menus/collection/obj_btn_collection_fake.h"
#include "game/menus/map/obj_exit.h"
#include "game/menus/map/obj_menu_map_house.h"

namespace wy::game {
namespace {

constexpr int hint_frames = 7 * 30;
constexpr double house_depth = -2;

// Creates an instance of an object another subsystem brings, when that object exists.
Instance* create_named(std::string_view object, double x, double y, double depth) {
    // An unknown object name gives a null pointer, so a caller that uses the result has to test
    // it.
    ObjectIndex obj = ObjectRegistry::find(object);
    return obj < 0 ? nullptr : rt().instance_create_object(obj, x, y, depth);
}

void destroy_named(std::string_view object) {
    for (Instance* i : instances_named(object)) rt().instance_destroy(i);
}

// Moves the top buttons in proportion to a low view: y 70 with factor 0.8 becomes 56.
void scale_button_heights(double factor) {
    for (std::string_view b : {"obj_btnParental", "obj_btnCollection", "obj_btnLangSel"}) {
        for (Instance* i : instances_named(b)) i->y *= factor;
    }
}

// Counts from the sprite's origin: at x 300, width 200, origin 100 and scale 0.5 the edge is 350.
// Without a sprite the position itself serves.
double right_edge(const Instance& i) {
    const Renderer& r = rt().renderer();
    if (!r.sprite_exists(i.sprite_index)) return i.x;
    return i.x + (r.sprite_get_width(i.sprite_index) - r.sprite_get_xoffset(i.sprite_index)) *
                     i.image_xscale;
}

void start_tutorial_stage() {
    global.cur_house = tutorial_house;
    global.cur_stage = 0;
    room_goto_f(rm_g1_assemble);
}

}  // namespace

void obj_menu_map::create() {
    mtObj::create();
    // The first run marks the group as -10 when it creates the menu; a later run creates it again
    // only if that mark is still there and the location is back at 0. Setting the location to 1
    // keeps both branches shut while it stays so.
    if (global.runCount == 1 && global.ab_test_menu_loc == 0 && global.ab_test_menu_group == -1) {
        global.ab_test_menu_loc = 1;
        global.ab_test_menu_group = -10;
        create_named("obj_ab_test_menu", 0, 0, 0);
    } else if (global.runCount != 1 && global.ab_test_menu_loc == 0 &&
               global.ab_test_menu_group == -10) {
        global.ab_test_menu_loc = 1;
        create_named("obj_ab_test_menu", 0, 0, 0);
    }
    if (global.collection_on) {
        auto* button =
            dynamic_cast<obj_btnCollection*>(create_named("obj_btnCollection", 950, 70, -4));
        if (button && !button->active) {
            auto* fake = rt().instance_create<obj_btnCollection_fake>(950, 70, -5);
            fake->active = false;
        }
    }
    create_named("obj_btnLangSel", 154, 70, -4);
    create_named("obj_btnParental", 60, 70, -4);
    if (global.cheat_button_on) create_named("obj_cheat_button", 500, 45, -20);
    hw_promo_return = 0;
    alarm[promo_alarm] = 30;
    x = 0;
    y = map_top;
    track_back_key = true;
    // With a fly-over due the first bounce waits a full period; otherwise it comes on the next
    // frame.
    alarm[bounce_alarm] = global.menu_map_show == 1 ? bounce_frames : 1;
    // The tutorial removes the two buttons made just above and returns early, so neither the
    // ordinary greeting nor the Zoppa controller is set up.
    if (global.first_tutor == 1) {
        destroy_named("obj_btnParental");
        destroy_named("obj_btnLangSel");
        alarm[greeting_alarm] = 10;
        return;
    }
    // The flag is set even on the very first run, which gets no greeting, so returning to the map
    // later in that run does not bring one.
    if (global.grPlayed == 0 && global.room_pre == rm_start) {
        if (global.runCount != 1) alarm[greeting_alarm] = 15;
        global.grPlayed = 1;
    }
    create_named("obj_Zoppa_controller", 0, 0, 0);
}

void obj_menu_map::destroy() {
    if (flight_path >= 0) rt().path_delete(flight_path);
    flight_path = -1;
}

void obj_menu_map::room_start() { layout(); }

void obj_menu_map::layout() {
    houses_lists_creation_func();
    if (global.racing_on) {
        global.racing_halloween_on = 0;
        global.racing_india_on = 0;
    }
    border = max_border = 0;
    // A view lower than 575 shrinks the houses, with a further tenth taken off: height 460 gives
    // 0.8, then 0.72. The buttons use vsc / 0.9, which is 0.8 again.
    double vsc = std::min(1.0, rt().view().h / 575);
    if (vsc < 1) vsc *= 0.9;
    const auto& order = global.buildings_order_list;
    auto place = [&](int house, double hx, double hy, int pos, double d) {
        auto* h = rt().instance_create<obj_menu_map_house>(hx, hy, d);
        h->house = house;
        h->pos = pos;
        h->soon = house == coming_soon_house ? 1 : 0;
        h->build();
        h->image_xscale *= vsc;
        h->image_yscale *= vsc;
        return h;
    };
    // Only the first house of the order stands on the tutorial map, with its own touch off.
    // Setting menu_map_show makes the first ordinary layout afterwards start with the fly-over.
    if (global.first_tutor == 1) {
        if (order.empty()) return;
        obj_menu_map_house* h =
            place(order[0], global.pos_x_list[0], global.pos_y_list[0], 0, house_depth);
        h->mt_enable = false;
        global.menu_map_show = 1;
        return;
    }
    bool seasonal = false;
    for (int ii = 0; ii < global.buildings_cnt; ++ii) {
        // The seasonal race house takes position 0 ahead of the order list. The count grows by one
        // so that the loop still reaches the last listed house.
        if (!global.racing_sesonal.empty() && !seasonal) {
            seasonal = true;
            obj_menu_map_house* h = place(seasonal_race_house, 200, 465, ii, house_depth - ii);
            border = std::max(border, right_edge(*h) + 30);
            if (vsc < 1) scale_button_heights(vsc / 0.9);
            ++global.buildings_cnt;
            continue;
        }
        // Behind a seasonal house the list index runs one short of the position: position 3 reads
        // entry 2. The loop stops when either list runs out.
        const std::size_t at = static_cast<std::size_t>(seasonal ? ii - 1 : ii);
        if (at >= order.size() || at >= global.pos_x_list.size()) break;
        obj_menu_map_house* h =
            place(order[at], global.pos_x_list[at], global.pos_y_list[at], ii, house_depth - ii);
        border = std::max(border, right_edge(*h) + 30);
    }
    --global.buildings_cnt;
    if (vsc < 1) scale_button_heights(vsc / 0.9);
    // From here border is an offset, the x at which the rightmost house edge plus its margin meets
    // the right side of the screen: an edge at 1800 gives -776. max_border is the opposite limit,
    // where the map shows its left end.
    border = 1024 - border;
    max_border = !order.empty() && order[0] == 0 && !seasonal ? -304 : -60;
    mdx = dx = inr = 0;
    md = scroll = 0;
    double cp = 0;
    const int counted = std::min<int>(global.buildings_cnt, static_cast<int>(order.size()));
    for (int i = 0; i < counted; ++i) {
        if (order[static_cast<std::size_t>(i)] == global.cur_house) {
            cp = global.pos_x_list[static_cast<std::size_t>(i)] - max_border;
        }
    }
    // The flag is cleared at once, so the flight runs once per request. It goes from the right end
    // of the map to the left, with touch off on the map and on each house; end_flight turns it
    // back on.
    if (global.menu_map_show == 1) {
        global.menu_map_show = 0;
        global.first_run_for_tutorial = 0;
        mt_enable = false;
        for (obj_menu_map_house* h : rt().all<obj_menu_map_house>()) h->mt_enable = false;
        Path path;
        path.add_point(border, y, 4);
        path.add_point((border + max_border) / 2, y, 8);
        path.add_point(max_border, y, 4);
        flight_path = rt().path_add(path);
        x = border;
        rt().path_start(this, flight_path, flight_speed, 0, true);
        move = 1;
    } else {
        // Brings the current house near the middle: at 900 with max_border -60, cp is 960 and x is
        // -448, so it shows at 452. If no house matches, cp is 0 and x ends at max_border. Taking
        // the smaller limit as the lower bound keeps the clamp valid when the houses fit on one
        // screen, and x is then fixed.
        x = std::clamp(512 - cp, std::min(border, max_border), max_border);
    }
    move_followers();
}

void obj_menu_map::move_followers() {
    // Positions are rebuilt from xstart rather than shifted, so repeated moves add up no error.
    for (obj_menu_map_house* h : rt().all<obj_menu_map_house>()) h->x = h->xstart + x;
    for (std::string_view f : {"obj_zoppa_obj", "obj_zoppa_static"}) {
        for (Instance* i : instances_named(f)) i->x = i->xstart + x;
    }
}

void obj_menu_map::path_end() { end_flight(); }

// Gives touch back, clears move so that step accepts drags again, and restarts the bounce period
// after bouncing the first house at once.
void obj_menu_map::end_flight() {
    mt_enable = true;
    for (obj_menu_map_house* h : rt().all<obj_menu_map_house>()) {
        h->mt_enable = true;
    }
    move = 0;
    for (obj_menu_map_house* h : rt().all<obj_menu_map_house>()) {
        if (h->pos == 0) h->bounce();
    }
    alarm[bounce_alarm] = bounce_frames;
}

void obj_menu_map::end_step() {
    // During the flight the path changes x, not step, so the houses are brought along here.
    if (move) move_followers();
}

void obj_menu_map::step() {
    if (global.first_tutor == 1 || move) return;
    const double low = std::min(border, max_border);
    if (md) {
        // Movement within the slack does not scroll. Beyond it the map follows the finger: from
        // 500 to 490 dx is 10 and x falls by 10. The anchor then moves to the finger, so dx holds
        // only the latest movement, which a release turns into the glide.
        if (std::abs(mt_mouse_x - mdx) > drag_slack) {
            scroll = 1;
            dx = mdx - mt_mouse_x;
            x = std::clamp(x - dx, low, max_border);
            move_followers();
            mdx = mt_mouse_x;
        }
    } else if (inr != 0) {
        // The cap limits the step taken, not the stored speed: 50 moves the map by 30, decays to
        // 30 and moves it 30 again, then 18, then 10.8, until it falls below 0.5 and is zeroed.
        x = std::clamp(x - std::clamp(inr, -glide_cap, glide_cap), low, max_border);
        move_followers();
        inr *= glide_decay;
        if (std::abs(inr) < glide_stop) inr = 0;
    }
}

void obj_menu_map::on_press() {
    if (global.first_tutor == 1) {
        tutorial_press();
        return;
    }
    // A new press stops a running glide; while md is set, further presses leave the drag anchor
    // alone.
    if (md == 0) {
        md = 1;
        mdx = mt_mouse_x;
        inr = 0;
    }
}

void obj_menu_map::on_release_global() {
    if (global.first_tutor == 1) return;
    md = 0;
    scroll = 0;
    // A tap that never passed the slack leaves dx at 0, so no glide follows.
    inr = dx;
    dx = 0;
}

void obj_menu_map::tutorial_press() {
    md = 0;
    auto where = [&] {
        for (obj_menu_map_house* h : rt().all<obj_menu_map_house>()) {
            if (h->contains(mt_mouse_x, mt_mouse_y)) return "house";
        }
        return "map";
    };
    // While the greeting still plays, a tap only sets md_tutorial and is reported once; the hint
    // alarm later finds it and starts the stage. After the greeting a tap starts the stage at
    // once, wherever it lands.
    if (!md_first_snd) {
        if (!md_tutorial) {
            send_event("first_step_1session", "tutorial", "main_menu", "tap", where());
            md_tutorial = 1;
        }
        return;
    }
    send_event("first_step_1session", "tutorial", "main_menu", "tap", where());
    start_tutorial_stage();
}

// Runs 2 s after the greeting ends and then every 7 s until the stage starts. The first line is
// number 2; the next one is drawn from 1 to 3 after each playing.
void obj_menu_map::hint() {
    if (md_tutorial) {
        start_tutorial_stage();
        return;
    }
    sndPlay("ph_light_tutor_start_" + std::to_string(help_snd_ind));
    alarm[hint_alarm] = hint_frames;
    help_snd_ind = rt().random().irandom_range(1, 3);
    for (obj_menu_map_house* h : rt().all<obj_menu_map_house>()) {
        auto* hand = rt().instance_create<obj_menu_map_hand>(h->x, h->y);
        hand->user_event(obj_menu_map_hand::start_event);
    }
}

void obj_menu_map::alarm_event(int n) {
    switch (n) {
        case bounce_alarm:
            for (obj_menu_map_house* h : rt().all<obj_menu_map_house>()) {
                if (h->pos == 0) h->bounce();
            }
            alarm[bounce_alarm] = bounce_frames;
            break;
        case greeting_alarm:
            if (global.first_tutor == 1) {
                // Passing this id and greeting_ended_event lets the end of the sound come back
                // through user_event, which opens the tutorial to taps and sets the first hint.
                sndPlay("gc_city_sign", false, 0, id, greeting_ended_event);
            } else {
                sndPlay("gc_hi_long_time_ago");
            }
            break;
        case hint_alarm:
            hint();
            break;
        case promo_alarm:
            // The alarm may fire when another room is current, and the promotion belongs only to
            // the map. With ads off the result is 0, which store_promo_shown reports as not shown.
            if (rt().room() != rm_menu_map) break;
            hw_promo_return =
                global.ad ? (rt().services().store_popup().show_promotion("start") ? 1 : 0) : 0;
            break;
        case exit_alarm:
            rt().instance_create<obj_exit>(512, 288);
            break;
        default:
            break;
    }
}

void obj_menu_map::user_event(int n) {
    if (n == greeting_ended_event) {
        md_first_snd = 1;
        alarm[hint_alarm] = 2 * 30;
    }
}

void obj_menu_map::on_back_key() {
    // Back is ignored during the flight or while a button is held, so the exit snapshot is not
    // requested in the middle of either.
    if (obj_btn::any_down() || move) return;
    alarm[exit_alarm] = exit_frames;
}

// The touch area travels with x sideways but is fixed in height, from -112 to 688.
bool obj_menu_map::contains(double px, double py) const {
    return px >= x && px <= x + map_width && py >= map_top && py <= map_top + map_height;
}

void obj_menu_map::draw() {
    // The background is written without blending, so the normal mode must be restored before
    // anything else draws.
    gpu_set_blendmode_ext(bm_one, bm_zero);
    const double centres[] = {152, 816, 1840};
    const char* names[] = {"spr_menu_map_back_0", "spr_menu_map_back_1", "spr_menu_map_back_2"};
    for (int i = 0; i < 3; ++i) {
        SpriteId s = global.spr(names[i]);
        if (rt().renderer().sprite_exists(s)) {
            draw_sprite_ext(s, 0, x + centres[i], 288, 1, 1, 0, c_white, 1);
        } else {
            rt().log().write("error");
        }
    }
    gpu_set_blendmode(bm_normal);
}

void obj_menu_map_hand::create() {
    depth = -10000;
    image_speed = 0;
    visible = false;
    sprite_index = rt().renderer().sprite_find("spr_g4_hand");
}

void obj_menu_map_hand::user_event(int n) {
    if (n != start_event) return;
    t = 0;
    visible = true;
    image_index = 0;
}

void obj_menu_map_hand::step() {
    // Until start_event sets t to 0 the hand stays hidden and its clock stands still.
    if (t < 0) return;
    ++t;
    // Steps 1 to 19 show the raised hand, 20 to 39 the pressing one, 40 to 59 the raised one
    // again, and step 60 destroys it.
    image_index = t >= frame_steps && t < 2 * frame_steps ? 1 : 0;
    if (t >= 3 * frame_steps) rt().instance_destroy(this);
}

// Does nothing if no listed house is found. Otherwise the progress count serves as the zero-based
// next stage: 3 of 5 done opens stage 3, while 5 of 5 starts over at 0.
void scr_play_now() {
    const int at = get_next_house_with_least_progress();
    const auto& order = global.buildings_order_list;
    if (at < 0 || at >= static_cast<int>(order.size())) return;
    global.cur_house = order[static_cast<std::size_t>(at)];
    const int done = get_progress(global.cur_house);
    global.cur_stage = done >= get_level_nums(global.cur_house) ? 0 : done;
    room_goto_f(rm_g1_assemble);
}

}  // namespace wy::game
