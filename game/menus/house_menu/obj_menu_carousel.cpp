/*
 * Moves a row of stage buttons along an arc, with one fractional position saying which stage is in
 * the centre. Buttons write drags and taps into the carousel during their step; its end step then
 * updates the position and places every button from it. The position follows a travel, a held
 * finger or the run-on after a release, in that order of priority. The end step also marks the
 * centred button as active, which decides what a tap on it does.
 */
#include "game/menus/house_menu/obj_menu_carousel.h"
#include "game/content/stages.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/services/store_popup.h"
#include "game/core/packs/download/pack_clients.h"
#include "game/core/progress.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/state/settings_file.h"
#include "game/core/util/analytics.h"
#include "game/core/util/arrays.h"
#include "game/menus/house_menu/obj_btn_game.h"

namespace wy::game {
namespace {

constexpr const char* review_version = "9.2.2";

struct ArcPoint {
    double x, y;
};
// Point 4 is the centre, with four points on each side.
constexpr std::array<ArcPoint, 9> arc = {{{58, 270},
                                          {148, 236},
                                          {252, 204},
                                          {376, 176},
                                          {512, 162},
                                          {648, 176},
                                          {772, 204},
                                          {882, 236},
                                          {966, 270}}};

// Creates a button of a later part by name, when that part is built.
Instance* create_named(const char* object, double x, double y, double depth) {
    const ObjectIndex obj = ObjectRegistry::find(object);
    return obj >= 0 ? rt().instance_create_object(obj, x, y, depth) : nullptr;
}

void enter_new_year_from_map() {
    // The flag is cleared both in memory and in the progress data, so the first entrance is
    // reported once.
    if (global.first_new_year_enter) {
        global.first_new_year_enter = 0;
        global.progress["first_new_year_enter"] = "0";
        send_event("new_year", "first_entrance_source", "menu");
    } else {
        send_event("new_year", "enter_source", "menu");
    }
}

}  // namespace

void obj_menuCarousel::create() {
    alarm[rate_alarm] = 2;
    global.analytics_first_main_menu_tap = 0;
    if (global.collection_on) create_named("obj_btnCollection", 950, 70, -4);
    if (global.cur_house == new_year_house && global.room_pre == rm_menu_map) {
        enter_new_year_from_map();
    }
    size = get_level_nums(global.cur_house);
    // A house without stages goes back to the map; end_step() then does nothing, as no slots or
    // buttons exist.
    if (size <= 0) {
        room_goto_f(rm_menu_map);
        return;
    }
    build_slots();
    pos = global.cur_stage >= 0 && global.cur_stage < size ? global.cur_stage : 0;
    // Read before make_buttons(), which needs it for the locks and the arrow.
    progress = get_progress(global.cur_house);
    rt().log().write("PROGRESS: " + std::to_string(progress));
    make_buttons();
    move_to = -1;
    d_pos = pre_dpos = 0;
    md = 0;
    offer_next_house();
}

void obj_menuCarousel::build_slots() {
    // Enough slots for the first stage to sit in the centre with all others to its right, and the
    // reverse. Slot size - 1 is the centre: 7 stages give 13 slots, where slot 6 maps to arc point
    // 4 and slots 0, 1, 11 and 12 are parked.
    const int slots = 2 * size - 1;
    pos_x.assign(slots, 0);
    pos_y.assign(slots, 0);
    for (int s = 0; s < slots; ++s) {
        const int a = s - (size - 1) + 4;
        if (a < 0 || a > 8) {
            pos_x[s] = a < 0 ? park_left : park_right;
            pos_y[s] = park_y;
        } else {
            pos_x[s] = arc[a].x;
            pos_y[s] = arc[a].y;
        }
    }
}

void obj_menuCarousel::make_buttons() {
    btns.clear();
    for (int i = 0; i < size; ++i) {
        const double slot = i + (size - 1) - pos;
        auto* b =
            rt().instance_create<obj_btnGame>(array_lval(pos_x, slot), array_lval(pos_y, slot));
        b->ind = i;
        b->set_stage_picture(global.spr("spr_btnGame_" + std::to_string(i)));
        // When all stages are done, progress is past the last index and no button gets the arrow.
        b->current = i == progress ? 1 : 0;
        b->lock = i > progress ? 1 : 0;
        btns.push_back(b->id);
    }
}

void obj_menuCarousel::offer_next_house() {
    if (progress >= size) global.showNext = get_next_house_with_least_progress();
    if (global.showNext <= -1) return;
    Instance* button = create_named(obj_btn_next_house_name.data(), 905, 452, -10);
    if (button) rt().event_user(button, NextHouseButton::load_look_event);
    // Cleared once handled, so the same offer isn't made again on the next visit.
    global.showNext = -1;
}

int obj_menuCarousel::centred() const { return static_cast<int>(std::lround(pos)); }

void obj_menuCarousel::travel_to(int stage) {
    // A finished house has progress equal to size, so the clamp turns that into its last stage.
    move_to = std::clamp(stage, 0, std::max(0, size - 1));
}

void obj_menuCarousel::end_step() {
    if (size <= 0) return;
    // Moving comes first, so the buttons are placed from this frame's position.
    move();
    place_buttons();
}

void obj_menuCarousel::move() {
    const double last = size - 1;
    double moved = 0;
    if (move_to >= 0) {
        // A travel carries no inertia: once there, the carousel rests.
        if (pos != move_to) {
            const double gap = move_to - pos;
            // Speed grows with the distance: a gap of 3 moves 3 times travel_step, gaps under 1
            // count as 1 so the end isn't a crawl, and gaps above 6 count as 6.
            const double step = std::clamp(std::abs(gap), 1.0, 6.0) * travel_step;
            // Lands exactly on the target, which the equality test below needs to end the travel.
            pos = std::abs(gap) <= step ? move_to : pos + std::copysign(step, gap);
        }
        if (pos == move_to) move_to = -1;
    } else if (md) {
        const double before = pos;
        pos = std::clamp(pos + d_pos, 0.0, last);
        // Taken after the clamp, so pushing against either end gives 0 and leaves no run-on.
        moved = pos - before;
    } else if (pre_dpos == 0) {
        // At rest between two stages the nearest becomes the target, and the travel starts next
        // frame.
        if (pos != std::floor(pos)) move_to = std::round(pos);
    } else {
        const double step = std::clamp(std::abs(pre_dpos) * run_on_decay, 0.1, 10.0);
        const double before = pos;
        pos = std::clamp(pos + std::copysign(step, pre_dpos), 0.0, last);
        moved = pos - before;
        if (step < run_on_end || moved == 0) {
            // A run-on that is slow or blocked ends at the next stage in its direction: from 2.3
            // that is 3 going right and 2 going left.
            travel_to(static_cast<int>(pre_dpos > 0 ? std::ceil(pos) : std::floor(pos)));
            moved = 0;
        }
    }
    // This frame's real movement seeds the run-on of the next; d_pos is cleared so a drag isn't
    // applied twice.
    pre_dpos = moved;
    d_pos = 0;
}

void obj_menuCarousel::place_buttons() {
    const int middle = centred();
    for (InstanceId id : btns) {
        auto* b = dynamic_cast<obj_btnGame*>(rt().find(id));
        if (!b) continue;
        b->active = b->ind == middle ? 1 : 0;
        const double slot = b->ind + (size - 1) - pos;
        b->x = array_lval(pos_x, slot);
        b->y = array_lval(pos_y, slot);
        // The scale is 0.8 in the centre and falls evenly to 0.3 at a distance of centre_x or
        // more.
        const double scale = 0.8 - 0.5 * std::min(std::abs(centre_x - b->x) / centre_x, 1.0);
        b->image_xscale = b->image_yscale = scale;
        // Larger buttons get a lower depth, -80 in the centre against -30 at the edge, so the
        // centred one lies in front.
        b->depth = -100 * scale;
        // Hidden only when fully parked; a button still sliding there is drawn.
        b->visible = b->x != park_left && b->x != park_right;
    }
}

void obj_menuCarousel::alarm_event(int n) {
    if (n == rate_alarm) ask_for_review();
}

void obj_menuCarousel::ask_for_review() {
    if (rt().device().platform() != "ios") return;
    // Asks on every third run, and not again once this version is stored.
    if (global.runCount % 3 != 0 || global.rated_ver == review_version) return;
    // Stored before the request, so it counts as asked whatever the player answers.
    global.rated_ver = review_version;
    settings_write_string("rate", "rated_ver", review_version);
    rt().services().store_popup().request_review();
}

}  // namespace wy::game
