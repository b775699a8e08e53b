/*
 * Decides by the current room what one corner button does: pause the game, or leave for the room
 * the player should return to. The same room test picks the pause or home picture at creation and
 * the action on a click. The back key ends in the same click handler, so both ways out share their
 * reports and clean-up. Leaving relies on global state, above all the current house and the room
 * and house remembered for the collection.
 */
#include "game/menus/home/obj_btn_home.h"
#include "game/content/stages.h"

#include "engine/runtime/runtime.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/language_codes.h"
#include "game/core/state/room_table.h"
#include "game/core/util/analytics.h"
#include "game/core/util/instances_named.h"
#include "game/core/util/menu_reports.h"
#include "game/core/util/names.h"

namespace wy::game {
namespace {

constexpr int send_pause_event = 0, send_racing_pause_event = 3;  // of obj_analytics

bool is_mini_game(int room) {
    return room == rm_g1_assemble || room == rm_g2_wash || room == rm_g3_fueling ||
           room == rm_g4_building || room == rm_g5_repair;
}

// The language screen's running voice-pack download is cancelled before the home button leaves.
constexpr int cancel_download_event = 2;  // of obj_loc_man

// Destroys by object index; a name that isn't registered is passed over.
void destroy_named(const char* object) {
    if (ObjectIndex obj = ObjectRegistry::find(object); obj >= 0) rt().instance_destroy(obj);
}

}  // namespace

bool home_button_pauses(int room) {
    return is_mini_game(room) || room == rm_g6_racing || room == rm_g6_pit_stop;
}

void obj_btnHome::create() {
    obj_btn::create();
    adaptive = false;
    relative = true;
    int room = rt().room();
    sprite_index =
        rt().renderer().sprite_find(home_button_pauses(room) ? "spr_btnPause" : "spr_btnHome");
    depth = -1000;
    // In the language room the placed position is scaled by the same factors as the button.
    if (room == rm_langsel) {
        x *= image_xscale;
        y *= image_yscale;
    }
    // Set before the tutorial loop below, which switches the back key off again for the objects it
    // reaches.
    track_back_key = true;
    // Until the collection tutorial reaches step 4, touch and back key are off for the mtObj
    // instances present now; objects created later are not affected.
    if (room == rm_collection && global.collection_tutorial_progress < 4) {
        rt().with(object_of<mtObj>(), [](Instance& i) {
            auto& t = static_cast<mtObj&>(i);
            t.mt_enable = false;
            t.track_back_key = false;
        });
    }
    // On a first run with a tutorial that can't be skipped there is no home button at all.
    if (global.cur_house == tutorial_house && global.first_run_for_tutorial &&
        !global.is_tutorial_skippable)
        rt().instance_destroy(this);
}

void obj_btnHome::click() {
    int room = rt().room();
    if (is_mini_game(room)) {
        game_pause();
        event_user_named(*this, "obj_analytics", send_pause_event);
    } else if (room == rm_g6_racing) {
        game_pause();
        event_user_named(*this, "obj_analytics", send_racing_pause_event);
    } else if (room == rm_g6_pit_stop) {
        game_pause();
    } else if (room == rm_parade) {
        // The exit tap is not reported during the first-run tutorial.
        if (!(global.cur_house == tutorial_house && global.first_run_for_tutorial)) {
            if (MenuReports* hub = menu_reports()) hub->report_exit_tap();
        }
        destroy_named("obj_pd_ballon");
        // Leaving the tutorial's parade resets the house to 0 and goes to the map, while other
        // houses return to their own menu.
        if (global.cur_house == tutorial_house) {
            global.cur_house = 0;
            global.first_tutor = 0;
            room_goto_f(rm_menu_map);
        } else {
            room_goto_f(rm_menu);
        }
    } else if (room == rm_collection) {
        int from = global.collection_previous_room;
        if (from == rm_menu_map) {
            send_event("collection", "exit_button", "main_menu");
            // -1 means no previous room was remembered, so the map is the way out.
            room_goto_f(rm_menu_map);
        } else if (from == -1) {
            room_goto_f(rm_menu_map);
        } else {
            if (from == rm_menu)
                send_event("collection", "exit_button",
                           get_name_house(global.cur_house).value_or("") + "_menu");
            // The remembered house is restored before the room change, so the room returned to
            // works with the right house.
            global.cur_house = global.collection_previous_house;
            room_goto_f(from);
        }
    } else if (room == rm_langsel) {
        // Without a chosen language the button does nothing, which keeps the player here until one
        // is picked.
        if (global.current_mod == no_language) return;
        event_user_named(*this, "obj_loc_man", cancel_download_event);
        room_goto_f(global.ab_test_menu ? rm_menu_map_blur : global.rm_premenu);
    } else {
        event_user_named(*this, "obj_loc_man", cancel_download_event);
        room_goto_f(global.rm_premenu);
    }
}

void obj_btnHome::on_back_key() {
    // While another button bounces the key does nothing, so the album's machines stay touchable.
    if (any_down()) return;
    // The machines lose their touch before the room fades, so none can be pressed on the way out.
    if (ObjectIndex machine = ObjectRegistry::find("obj_collection_machine"); machine >= 0) {
        rt().with(machine, [](Instance& i) {
            if (auto* t = dynamic_cast<mtObj*>(&i)) t->mt_enable = false;
        });
    }
    click();
}

}  // namespace wy::game
