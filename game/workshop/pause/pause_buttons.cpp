/*
 * Turns a press on a pause button into a close event on the pause object, then reports the choice
 * to analytics. The pause reads the result from the class of the button that sent the event, so
 * the buttons themselves carry no result value.
 */
#include "game/workshop/pause/pause_buttons.h"

#include "engine/render/placement.h"
#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/mt_pool.h"
#include "game/core/util/instances_named.h"
#include "game/workshop/pause/pause.h"

namespace wy::game {
namespace {

// User events of obj_analytics.
constexpr int send_pause_event = 0, send_racing_pause_event = 3;

void report_as(const Instance& button, int event) {
    event_user_named(button, "obj_analytics", event);
}

// Whether the room point lies on the pause frame's picture.
bool on_pause_frame(double px, double py) {
    obj_pause* pause = rt().first<obj_pause>();
    // With no pause or no picture the answer is false, so the back button takes the press as
    // outside the frame.
    if (!pause) return false;
    const Renderer& r = rt().renderer();
    if (!r.sprite_exists(pause->sprite_index)) return false;
    const SpriteMask& mask = obj_mtPool::ensure().masks.get(r, pause->sprite_index, 0);
    return mask.contains(Placement{pause->x, pause->y, 1, 1, 0}, px, py);
}

}  // namespace

void pause_button::create() {
    obj_btn::create();
    adaptive = false;
    relative = false;
    sprite_index = rt().renderer().sprite_find(picture());
}

void pause_button::click() {
    // Fired from within the button's own scope, because the pause identifies the sender through
    // rt().other().
    rt().with(id, [](Instance&) {
        rt().event_user(object_of<obj_pause>(), obj_pause::close_pause_event);
    });
    report();
}

void pause_button::report() {
    report_as(*this, global.room_pre == rm_g6_racing ? send_racing_pause_event : send_pause_event);
}

void obj_btnRestart::report() {
    // A restart from the pit stop sends no analytics event.
    if (global.room_pre == rm_g6_pit_stop) {
        global.racing_pitstop_inter_counter = 0;  // the pit stop counts its interstitials anew
        return;
    }
    pause_button::report();
}

void obj_btnBack::create() {
    pause_button::create();
    mt_global = true;
    track_back_key = true;
}

void obj_btnBack::on_press_global() {
    if (any_down() || on_pause_frame(mt_mouse_x, mt_mouse_y)) return;
    click();
}

void obj_btnBack::on_back_key() {
    if (!any_down()) click();
}

}  // namespace wy::game
