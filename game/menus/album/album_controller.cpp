/*
 * Runs the album screen: create() reads the saved map, builds the bar of waiting machines through
 * build_bar_event and then opens the first page. The map links serial numbers to machine names and
 * names to a state, where 1 means waiting in the bar and 2 means placed. Bar machines are kept in
 * a list of ids and a parallel list of slot heights, which the machines themselves also read and
 * change as they are placed or hinted. From then on step() watches for swipes and an empty bar,
 * while alarms drive the idle hint and the tutorial.
 */
#include "game/menus/album/album_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "game/core/sound/voice_line.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/saved_maps.h"
#include "game/core/touch/hint_hand.h"
#include "game/core/touch/mt_pool.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/menus/album/album_machine.h"
#include "game/menus/album/album_page.h"
#include "game/menus/album/album_tutorial.h"
#include "game/menus/collection/collection_store.h"

namespace wy::game {
namespace {

// In frames at 30 a second: 150 before the first idle hint, 300 between later ones.
constexpr int idle_first_frames = 5 * 30, idle_again_frames = 10 * 30;
constexpr int bar_visible_machines = 7;
constexpr double bar_x = 90, bar_depth = -40, bar_height = 510;
constexpr const char* old_excavator = "g138_excavator";

// Falls back to 16:9 when the device reports no usable size, which also avoids dividing by zero.
double display_ratio() {
    double w = rt().device().display_width(), h = rt().device().display_height();
    return w > 0 && h > 0 ? w / h : 16.0 / 9.0;
}

// A missing key, a non-number and a non-finite number all read as 0, so a damaged entry counts as
// not waiting. Fractions are cut off: 1.9 gives 1.
int number_or_zero(const nlohmann::json& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end() || !it->is_number()) return 0;
    double v = it->get<double>();
    return std::isfinite(v) ? static_cast<int>(v) : 0;
}

}  // namespace

obj_collection_controller* obj_collection_controller::find() {
    return rt().first<obj_collection_controller>();
}

void obj_collection_controller::create() {
    mtObj::create();
    mt_global = true;
    entered_from = global.room_pre;
    enter_source = global.collection_self_enter == 1 ? "self" : "auto";
    ++global.collection_run_cnt;
    global.collection_continue_play = 1;
    send_event("collection", "curr_num_enter", std::to_string(global.collection_run_cnt));
    send_event("collection", "session_enter", std::to_string(global.runCount));
    obj_mtPool::ensure().mt_singleMode = true;

    rt().instance_create<obj_collection_bar>(0, 0, -10);
    auto stored = load_saved_map(collection_file);
    trans_readable = stored && stored->is_object();
    // If nothing usable was read, trans stays an empty object: the bar is empty and save_store()
    // will not write.
    if (trans_readable) trans = *stored;
    load_sprite("spr_point", "collection/spr_point_0.png");

    auto* right = rt().instance_create<obj_collection_page_arrow>(750, 60, -5);
    // The direction is set before the event that loads the arrow's look.
    right->move_dir = 1;
    rt().event_user(right, obj_collection_page_arrow::load_look_event);
    auto* left = rt().instance_create<obj_collection_page_arrow>(450, 60, -5);
    left->move_dir = -1;
    rt().event_user(left, obj_collection_page_arrow::load_look_event);
    right_arrow = right->id;
    left_arrow = left->id;

    x = x_at;
    y = y_at;
    depth = -1;
    image_alpha = 0;
    for (const std::string& name : global.transport_list) {
        analytics_simple_hint_map[name] = 0;
        analytics_bar_hint_map[name] = 0;
        analytics_shadow_hint_map[name] = 0;
    }
    // Shrinks the page dots on wide displays: a ratio of 16:9 gives 1.07, held to 1; 2.0 gives
    // 0.95; 2.4 gives 0.79, held to 0.84.
    xscale = std::clamp(1.9 / display_ratio(), 0.84, 1.0);

    global.new_collect = 0;
    global.collection_after_parade_run = 0;
    // Progress above 3 means the tutorial is over, so this has to come before the branch that
    // picks the tutorial voice or the idle hint.
    if (global.collection_tutorial_progress > 3) global.collection_tutorial_on = 0;
    if (global.collection_tutorial_on) {
        alarm[tutorial_voice_alarm] = 30;
        set_every_touchable(false);
    } else {
        alarm[idle_hint_alarm] = idle_first_frames;
    }
    rt().event_user(this, build_bar_event);

    auto* page = rt().instance_create<obj_collection_page>(x, y, depth - 3);
    cur_page_id = page->id;
    page->page = cur_page;
    rt().event_user(page, obj_collection_page::fill_event);
}

void obj_collection_controller::build_bar() {
    const View& v = rt().view();
    // A view reaching below the room gets five slots to the bar height (102 pixels each),
    // otherwise four (127.5 each).
    double s = v.y + v.h > rt().room_height() ? bar_height / 5 : bar_height / 4;
    int serial = number_or_zero(trans, "serial");
    int made = 0;
    // Walks from the highest serial down, so the newest machine comes out on top. The map's size
    // caps the count, which keeps a wildly large stored serial from causing a huge loop.
    for (int n = std::min(serial, static_cast<int>(trans.size())); n >= 1; --n) {
        auto it = trans.find(std::to_string(n));
        if (it == trans.end() || !it->is_string()) continue;
        std::string name = it->get<std::string>();
        // Skips the old excavator and any machine whose state is not 1, such as one already
        // placed.
        if (name == old_excavator || number_or_zero(trans, name) != 1) continue;
        // Slots follow the machines actually made, not the serials, so skipped entries leave no
        // gap. With a spacing of 102 the first centres are 86, 188 and 290.
        double y_at_slot = 35 + s / 2 + s * made;
        auto* m = rt().instance_create<obj_collection_machine>(bar_x, y_at_slot, bar_depth);
        m->name_ = name;
        m->type = 1;
        m->in_bar = true;
        m->bar = true;
        m->house = number_or_zero(trans, name + "_house");
        m->stage = number_or_zero(trans, name + "_lvl");
        opened_machine_in_bar[std::to_string(m->id)] = name;
        // The id must be in the list before setup_event, because set_look() searches the list for
        // it to decide on an animation.
        opened_machine_in_bar_list.push_back(m->id);
        opened_machine_in_bar_y_pos_list.push_back(y_at_slot);
        // Machines further down get their setup later from close_up_bar(), when they move into
        // sight.
        if (made < bar_visible_machines) rt().event_user(m, obj_collection_machine::setup_event);
        ++made;
    }
    if (global.collection_tutorial_progress >= 4) return;
    // While the tutorial runs, four spare slots go below the real ones, and machines from the
    // third on are moved down by four. With five machines, numbers 2, 3 and 4 take slots 6, 7 and
    // 8, leaving just the first two near the top.
    for (int k = made + 1; k <= made + 4; ++k)
        opened_machine_in_bar_y_pos_list.push_back(v.y + 30 + s / 2 + s * k);
    for (std::size_t i = 2; i < opened_machine_in_bar_list.size(); ++i) {
        Instance* m = rt().find(opened_machine_in_bar_list[i]);
        if (!m || i + 4 >= opened_machine_in_bar_y_pos_list.size()) continue;
        // ystart moves along with y because a dropped machine flies back to xstart, ystart.
        m->y = m->ystart = opened_machine_in_bar_y_pos_list[i + 4];
    }
}

void obj_collection_controller::step() {
    if (md && !is_page_changing) {
        double moved = mt_mouse_x - mdx;
        // A finger moving left by more than 30 pixels turns to the right-hand page, and the
        // reverse.
        if (moved < -swipe_pixels || moved > swipe_pixels) {
            bool to_right = moved < 0;
            auto* arrow = dynamic_cast<obj_collection_page_arrow*>(
                rt().find(to_right ? right_arrow : left_arrow));
            if (arrow) {
                rt().with(arrow->id, [&](Instance&) { arrow->click(); });
                send_event("collection", to_right ? "tap_right" : "tap_left", "0");
            }
            // Ends the swipe even if the finger stays down, so one press turns at most one page.
            md = false;
        }
    }
    empty_bar_voice();
}

void obj_collection_controller::empty_bar_voice() {
    if (!opened_machine_in_bar_list.empty() || !all_matched_help || global.collection_tutorial_on)
        return;
    // Cleared before the voice plays, so the empty bar is announced once per visit and not on
    // every step.
    all_matched_help = false;
    sndPlay("gc_all_levels");
    ++global.collection_sound_hint_cnt;
    send_event("collection", "sound_hint", std::to_string(global.collection_sound_hint_cnt));
}

void obj_collection_controller::draw() {
    Renderer& r = rt().renderer();
    SpriteId dot = global.spr("spr_point");
    if (!r.sprite_exists(dot)) return;
    double dot_y = rt().view().y + 60 / xscale;
    for (int p = 0; p < 3; ++p) {
        r.draw_sprite_ext(dot, 0, 550 + 50 * p, dot_y, xscale, xscale, 0, c_white,
                          p == cur_page ? 1 : 0.5);
    }
}

bool obj_collection_controller::contains(double px, double py) const {
    return px >= x && px <= x + obj_collection_page::page_width && py >= y &&
           py <= y + obj_collection_page::page_height;
}

void obj_collection_controller::on_press() { press_at(mt_mouse_x); }

void obj_collection_controller::press_at(double finger_x) {
    if (!md) {
        md = true;
        mdx = finger_x;
        // A machine can hand over a press that began on it; without this, step() would compare the
        // new start with an old finger position and might see a swipe at once.
        mt_mouse_x = finger_x;
    }
    cancel_idle_hint();
}

void obj_collection_controller::cancel_idle_hint() {
    // An alarm of -1 is off.
    alarm[idle_hint_alarm] = -1;
    if (tutorial_hand_to_delete != noone) rt().instance_destroy(tutorial_hand_to_delete);
    tutorial_hand_to_delete = noone;
}

void obj_collection_controller::on_release_global() {
    md = false;
    // Any release starts the idle wait afresh, except in the tutorial, which has its own hints.
    if (!global.collection_tutorial_on) alarm[idle_hint_alarm] = idle_first_frames;
}

void obj_collection_controller::alarm_event(int n) {
    switch (n) {
        case tutorial_hint_alarm:
            tutorial_hint(*this);
            break;
        case tutorial_voice_alarm:
            tutorial_voice(*this);
            break;
        case idle_hint_alarm:
            idle_hint();
            break;
        default:
            break;
    }
}

void obj_collection_controller::user_event(int n) {
    if (n == build_bar_event) build_bar();
    if (n == tutorial_step_done_event) tutorial_step_done(*this);
}

void obj_collection_controller::idle_hint() {
    // With a hand already showing, or in the tutorial, the hint is put off instead of adding a
    // second hand.
    if (global.collection_tutorial_on || rt().instance_exists(object_of<obj_g4_hand>()) ||
        rt().instance_exists(object_of<obj_collection_hand>())) {
        alarm[idle_hint_alarm] = idle_again_frames;
        return;
    }
    Instance* first =
        opened_machine_in_bar_list.empty() ? nullptr : rt().find(opened_machine_in_bar_list[0]);
    // An empty bar leaves the timer off; the next release sets it again.
    if (!first) return;
    // Points at the machine's home slot, which holds even while the machine is gliding.
    auto* hand = rt().instance_create<obj_g4_hand>(first->xstart, first->ystart, first->depth - 1);
    tutorial_hand_to_delete = hand->id;
    if (auto* m = dynamic_cast<obj_collection_machine*>(first))
        ++analytics_simple_hint_map[m->name_];
    alarm[idle_hint_alarm] = idle_again_frames;
}

void obj_collection_controller::save_store() const {
    if (!trans_readable) {
        dlog("collection.map did not read at entry: not saved");
        return;
    }
    save_saved_map(collection_file, trans);
}

void obj_collection_controller::turn_to(int page) {
    // All pages know the target before the first one starts to turn.
    for (auto* p : rt().all<obj_collection_page>()) p->page_to = page;
    for (auto* p : rt().all<obj_collection_page>()) p->turn(1);
}

void obj_collection_controller::set_album_touch(bool on) {
    mt_enable = on;
    for (auto* m : rt().all<obj_collection_machine>()) m->mt_enable = on;
    for (auto* a : rt().all<obj_collection_page_arrow>()) a->mt_enable = on;
}

void obj_collection_bg::create() {
    mtObj::create();
    // The file name contains the Cyrillic letter U+0441, which looks like a Latin c; retyping it
    // as plain c would name a different file.
    sprite_index = load_sprite("spr_collection_bg", "collection/bg_\u0441ollection.png");
    mt_enable = false;
}

void obj_collection_bar::create() { depth = -10; }

void obj_collection_bar::draw() {
    const View& v = rt().view();
    // Drawn from the view's corner and not from the room's, so the strip fills the full visible
    // height.
    rt().renderer().draw_rectangle(v.x, v.y, v.x + width, v.y + v.h, c_black, 0.5, false);
}

}  // namespace wy::game
