/*
 * Decides what the house menu opens by itself after a parade. Both outcomes hang on
 * flag_for_prev_next_house: the album clears it, so the check that follows returns before any card
 * opens. Otherwise the flag must stay set while the cards are created, because they read it to
 * appear at the centre.
 */
#include "game/menus/parade/after_parade.h"

#include "engine/runtime/runtime.h"
#include "game/core/progress.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/util/analytics.h"
#include "game/menus/next_house/obj_btn_next_house.h"

namespace wy::game {
namespace {

void open_album() {
    send_event("collection", "enter", "parade");
    if (global.collection_first_enter == "0") {
        // Marked and saved before the event, so the first visit is reported once.
        global.collection_first_enter = "1";
        global.progress["collection_first_enter"] = "1";
        save_progress();
        send_event("collection", "enter_first", "parade");
    }
    global.flag_for_prev_next_house = 0;
    room_goto_f(rm_collection);
}

}  // namespace

void house_menu_after_parade() {
    if (rt().room() != rm_menu) return;
    if (global.collection_on && global.room_pre == rm_parade &&
        global.collection_after_parade_run) {
        open_album();
    }
    if (!global.flag_for_prev_next_house) return;
    global.showNext = get_next_house_with_least_progress();
    for (obj_btn_next_house* b : rt().all<obj_btn_next_house>()) {
        rt().event_user(b, obj_btn_next_house::open_card_event);
    }
}

}  // namespace wy::game
