/*
 * Shows the way into the album and decides whether it can be used yet. Creation sets active, and
 * the rest follows from it: an inactive button is drawn grey and takes no touch, an active one
 * pulses while new_collect is 1. Two alarms drive the timing, one for the returning hand and one
 * for the rest between series of pulses.
 */
#include "game/menus/collection/obj_btn_collection.h"

#include <cmath>

#include "engine/files/stored_number.h"
#include "engine/runtime/runtime.h"
#include "game/core/draw/draw_shaders.h"
#include "game/core/room_change.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/state/saved_maps.h"
#include "game/core/touch/hint_hand.h"
#include "game/core/util/analytics.h"
#include "game/core/util/instances_named.h"
#include "game/core/util/menu_reports.h"
#include "game/core/util/names.h"
#include "game/menus/collection/collection_store.h"

namespace wy::game {
namespace {

constexpr int second = 30;
constexpr int pulses_per_series = 2;
// Sums of 0.01 are not exact in binary, so a bare comparison with 1.1 or 0.9 could miss by a hair
// and take one step more.
constexpr double tolerance = 1e-9;

// A store that can't be read, or has no number there, counts as no machines opened.
int serial_of_store() {
    auto store = load_saved_map(collection_file);
    if (!store || !store->is_object()) return 0;
    auto it = store->find("serial");
    return it != store->end() && it->is_number() ? files::stored_int(it->get<double>()) : 0;
}

void report_first_menu_tap() {
    for (Instance* i : instances_named("obj_analytics")) {
        if (auto* hub = dynamic_cast<MenuReports*>(i)) {
            hub->report_first_menu_tap("collection");
            // One report is enough, so the first instance that can take it ends the search.
            return;
        }
    }
}

}  // namespace

void obj_btnCollection::create() {
    obj_btn::create();
    sprite_index = load_sprite("spr_btnCollection", "menu/spr_btncollection.png");
    adaptive = false;
    relative = true;
    int room = rt().room();
    if (room == rm_menu) {
        global.collection_previous_room = rm_menu;
        // Recorded in the house menu alone; on the map the earlier house stays.
        global.collection_previous_house = global.cur_house;
    } else if (room == rm_menu_map) {
        global.collection_previous_room = rm_menu_map;
    }
    // The store is read from disk just when the tutorial has not begun, as the first test settles
    // the matter otherwise.
    active = global.collection_tutorial_progress > 0 || serial_of_store() >= 2 ||
             global.collection_tutorial_on == 0;
    if (!active) mt_enable = false;
    if (active && global.collection_after_parade_run == 1 &&
        (room == rm_menu || room == rm_menu_map))
        alarm[hand_alarm] = second;
}

void obj_btnCollection::alarm_event(int n) {
    if (n == hand_alarm) {
        rt().instance_create<obj_g4_hand>(x, y, -1000);
        // Sets itself again, so a new hand comes every 210 steps while the button exists.
        alarm[hand_alarm] = 7 * second;
    } else if (n == rest_alarm) {
        phase = 1;
        count = 0;
    }
}

void obj_btnCollection::step() {
    obj_btn::step();
    if (active && global.new_collect == 1) pulse();
}

// From 1 a pulse takes 10 steps up to 1.1, 20 down to 0.9 and 10 back, 40 in all. After two pulses
// phase 0 holds the size still for 90 steps, until the rest alarm starts phase 1 again.
void obj_btnCollection::pulse() {
    if (phase == 1) {
        img_x += ind;
        if (img_x >= 1.1 - tolerance) phase = 2;
    } else if (phase == 2) {
        img_x -= ind;
        if (img_x <= 0.9 + tolerance) phase = 3;
    } else if (phase == 3) {
        img_x += ind;
        if (img_x >= 1 - tolerance) {
            // Set exactly, so rounding errors don't build up from pulse to pulse.
            img_x = 1;
            if (++count >= pulses_per_series) {
                phase = 0;
                alarm[rest_alarm] = 3 * second;
            } else {
                phase = 1;
            }
        }
    }
    img_y = img_x;
}

void obj_btnCollection::draw() {
    Renderer& r = rt().renderer();
    if (!r.sprite_exists(sprite_index)) return;
    if (!active) {
        r.shader_set(draw_shader(shd_desaturateL));
        obj_btn::draw();
        // Put back at once, or whatever is drawn next would be grey too.
        r.shader_set(-1);
    } else if (global.new_collect == 1) {
        r.draw_sprite_ext(sprite_index, 0, x, y, img_x * image_xscale, img_y * image_yscale, 0,
                          c_white, 1);
    } else {
        obj_btn::draw();
    }
}

void obj_btnCollection::click() {
    bool on_map = rt().room() == rm_menu_map;
    std::string where =
        on_map ? "main_menu" : get_name_house(global.cur_house).value_or("") + "_menu";
    send_event("collection", "enter", where);
    // The flag is kept as text and saved before the room changes, so the first entry is reported
    // once.
    if (global.collection_first_enter == "0") {
        global.collection_first_enter = "1";
        global.progress["collection_first_enter"] = "1";
        save_progress();
        send_event("collection", "enter_first", where);
    }
    if (on_map && global.analytics_first_main_menu_tap == 1) report_first_menu_tap();
    send_event("collection", "enter_self");
    global.collection_self_enter = 1;
    room_goto_f(rm_collection);
}

}  // namespace wy::game
