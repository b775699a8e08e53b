/*
 * The cards are instances of their own, while the row holds the state of the drag and shifts them.
 * A press records the pointer, step moves the cards by its change, and a release hands the last
 * change to inr, which step lets run down. Dragging and running on both use move_cards, so no card
 * leaves its range. Inserting or removing a card must keep pos, start_x and the row's size in
 * agreement, since the range depends on them.
 */
#include "game/menus/premenu/obj_premenu_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "game/core/sound/voice_line.h"
#include "game/core/state/global_state.h"
#include "game/core/touch/obj_btn.h"
#include "game/core/util/analytics.h"
#include "game/core/util/arrays.h"
#include "game/menus/map/obj_exit.h"
#include "game/menus/premenu/obj_premenu_house.h"

namespace wy::game {
namespace {

std::vector<obj_premenu_house*> cards() { return rt().all<obj_premenu_house>(); }

obj_premenu_house* make_card(ObjectIndex object, int pos) {
    auto* card = dynamic_cast<obj_premenu_house*>(
        rt().instance_create_object(object, obj_premenu_scroll::start_x(pos),
                                    obj_premenu_scroll::card_y, obj_premenu_scroll::card_depth));
    if (!card) return nullptr;
    card->pos = pos;
    card->start_x = card->x;
    return card;
}

}  // namespace

// Position 1 is the centre: positions 0, 1 and 2 start at 192, 512 and 832.
double obj_premenu_scroll::start_x(int pos) { return 512 + (pos - 1) * card_gap; }

// The size includes the coming-soon card. Five houses make 6, so the travel is 3 * 320 = 960, and
// the last house goes from 1472 to 512. With three cards or fewer nothing moves.
double obj_premenu_scroll::travel() const { return std::max(0, size - 3) * card_gap; }

void obj_premenu_scroll::move_cards(double amount) const {
    for (obj_premenu_house* c : cards()) {
        c->x = std::clamp(c->x - amount, c->start_x - travel(), c->start_x);
    }
}

void obj_premenu_scroll::create() {
    mtObj::create();
    houses = global.buildings_order;
    sprite_index = global.spr("spr_menu_back");
    size = std::clamp(global.buildings_cnt, 0, static_cast<int>(houses.size()));
    for (int i = 0; i < size; ++i) {
        obj_premenu_house* card = make_card(object_of<obj_premenu_house>(), i);
        card->house = houses[i];
        card->sprite_index = global.spr("spr_pre_menu_house_" + std::to_string(houses[i]));
    }
    obj_premenu_house* soon = make_card(object_of<obj_premenu_house_soon>(), size);
    soon->sprite_index = global.spr("spr_pre_menu_house_soon");
    // Counted before move_cards below, whose range depends on the size.
    ++size;
    x = 512;
    y = 288;
    track_back_key = true;
    if (!global.grPlayed) {
        sndPlay("gc_hello");
        global.grPlayed = 1;
    }
    // The current house's card starts at the centre.
    const int at = array_find(houses, global.cur_house);
    // Index 3 asks for 640 and brings its card from 1152 to 512. Index 0 asks for -320, which the
    // bounds refuse, so the row stays at its start.
    if (at >= 0 && at < size - 1) move_cards((at - 1) * card_gap);
    if (global.runCount == 1) send_event("first_step_1session", "main_menu", "enter");
}

void obj_premenu_scroll::step() {
    if (md) {
        // The reference point mdx moves only when the slack is passed, so slow movement adds up:
        // two moves of 3 pixels count as 6.
        if (std::abs(mt_mouse_x - mdx) > drag_slack) {
            scroll = 1;
            dx = mdx - mt_mouse_x;
            move_cards(dx);
            mdx = mt_mouse_x;
        }
    } else if (inr != 0) {
        // The cap limits the movement and not inr itself: from 50 the steps are 30, 30 and 18, and
        // so on until it falls below 0.5.
        move_cards(std::clamp(inr, -run_on_cap, run_on_cap));
        inr *= run_on_decay;
        if (std::abs(inr) < run_on_stop) inr = 0;
    }
}

void obj_premenu_scroll::on_press() {
    // The row accepts presses anywhere and cards forward theirs as well, so a repeat within the
    // same touch must not reset the start.
    if (md) return;
    md = 1;
    mdx = mt_mouse_x;
}

void obj_premenu_scroll::on_release_global() {
    if (!md) return;
    md = 0;
    scroll = 0;
    inr = dx;
    // Reset so that a later press without a drag does not set the row running.
    dx = 0;
}

void obj_premenu_scroll::on_back_key() {
    if (obj_btn::any_down()) return;
    rt().instance_create<obj_exit>(512, 288);
}

// The new card takes the present x of the card it displaces, which differs from its start once the
// row has been scrolled: with the row moved by 320, position 2 is at 512, not 832.
Instance* premenu_insert_button(int pos, ObjectIndex card_object) {
    double held_x = 0;
    for (obj_premenu_house* c : cards()) {
        if (c->pos == pos) held_x = c->x;
    }
    for (obj_premenu_house* c : cards()) {
        if (c->pos < pos) continue;
        c->x += obj_premenu_scroll::card_gap;
        c->start_x += obj_premenu_scroll::card_gap;
        ++c->pos;
    }
    obj_premenu_house* card = make_card(card_object, pos);
    if (!card) return nullptr;
    card->x = held_x;
    if (auto* row = rt().first<obj_premenu_scroll>()) ++row->size;
    return card;
}

int premenu_remove_button(int pos) {
    obj_premenu_house* gone = nullptr;
    for (obj_premenu_house* c : cards()) {
        if (c->pos == pos) gone = c;
    }
    if (!gone) return 0;
    rt().instance_destroy(gone);
    for (obj_premenu_house* c : cards()) {
        // The card just destroyed may still be listed, so it is passed over.
        if (!c->alive() || c->pos <= pos) continue;
        c->x -= obj_premenu_scroll::card_gap;
        c->start_x -= obj_premenu_scroll::card_gap;
        --c->pos;
    }
    if (auto* row = rt().first<obj_premenu_scroll>()) --row->size;
    return 1;
}

}  // namespace wy::game
