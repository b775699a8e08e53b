/*
 * Picks the house to offer next, shows it on a pulsing button and opens its card on a click.
 * choose_house() follows the map order and least progress, while the A/B flow continues from the
 * last played house instead. The look is loaded by its own event, since the picture depends on
 * house, which put_back() may change after create(). The choice travels on through the next_house,
 * next_stage and pre_house globals and the card's target fields.
 */
#include "game/menus/next_house/obj_btn_next_house.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/core/house_lists.h"
#include "game/core/progress.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/util/analytics.h"
#include "game/core/util/names.h"
#include "game/menus/ab_map/obj_menu_map_blur_next_prev.h"
#include "game/menus/next_house/obj_btn_next_prev.h"

namespace wy::game {
namespace {

std::string house_name(int house) { return get_name_house(house).value_or(""); }

int first_house() {
    return global.buildings_order_list.empty() ? 0 : global.buildings_order_list.front();
}

}  // namespace

// With the order 3, 0, 5, the house after 0 is 5 and the house after 5 is 3 again. An unknown
// house also gives 3, and an empty order gives 0.
int house_after_in_order(int house) {
    const auto& order = global.buildings_order_list;
    const int p = house_position(house);
    if (p < 0 || p + 1 >= static_cast<int>(order.size())) return first_house();
    return order[static_cast<std::size_t>(p + 1)];
}

int ab_continue_house() {
    int house = global.last_played_house;
    if (house_position(house) < 0) {
        house = first_house();
        // The stored stage belonged to the house just dropped, so it must not carry over to the
        // new one.
        global.last_played_stage = 0;
    }
    // Stages count from 0, so a stage equal to the level count means finished: stage 10 of 10
    // moves on to the next house at stage 0. The move is made once; the next house's own progress
    // is not looked at.
    if (global.last_played_stage >= get_level_nums(house)) {
        global.last_played_stage = 0;
        house = house_after_in_order(house);
    }
    global.last_played_stage = std::max(global.last_played_stage, 0);
    // Both globals are written back, because open_ab_card() takes its stage from last_played_stage
    // after this call.
    global.last_played_house = house;
    return house;
}

void obj_btn_next_house::create() {
    obj_btn::create();
    choose_house();
}

void obj_btn_next_house::choose_house() {
    const auto& order = global.buildings_order_list;
    const int p = get_next_house_with_least_progress();
    // p is a place in the order list, not a house number, and is checked against the list before
    // use.
    house = p >= 0 && p < static_cast<int>(order.size()) ? order[static_cast<std::size_t>(p)]
                                                         : first_house();
    // A running event whose house is unfinished takes the place of the regular choice.
    if (global.events_numb != -1 &&
        get_progress(global.events_name) < get_level_nums(global.events_name)) {
        house = global.events_name;
    }
    global.showNext = -1;
}

void obj_btn_next_house::load_look() {
    sprite_index =
        load_sprite("spr_btn_next_nouse",
                    "menu/next_house/spr_btnGame" + std::to_string(house) + "_next_0.png", true);
    // The larger depth puts the rays behind the button, and owner lets them follow it.
    auto* shine = rt().instance_create<obj_next_shine>(x, y, depth + 1);
    shine->owner = id;
}

void obj_btn_next_house::draw() {
    const double f = pulse.next();
    if (!rt().renderer().sprite_exists(sprite_index)) return;
    rt().renderer().draw_sprite_ext(sprite_index, 0, x, y, image_xscale * f, image_yscale * f,
                                    image_angle, image_blend, image_alpha);
}

void obj_btn_next_house::user_event(int n) {
    switch (n) {
        case load_look_event:
            load_look();
            break;
        case choose_house_event:
            choose_house();
            break;
        case open_card_event:
            open_card();
            break;
        default:
            obj_btn::user_event(n);
            break;
    }
}

void obj_btn_next_house::open_card() {
    // Chosen again at the moment of opening, so the card follows current progress and not the
    // picture the button was built with.
    choose_house();
    if (global.ab_test_menu) house = ab_continue_house();
    global.next_house = house;
    global.next_stage = get_progress(house);
    global.pre_house = global.cur_house;
    if (global.ab_test_menu) {
        open_ab_card();
        return;
    }
    auto* card = rt().instance_create<obj_btn_next_prev>(x, y, 0);
    card->target = card->target_house = house;
    const Renderer& r = rt().renderer();
    if (r.sprite_exists(sprite_index)) {
        // The button's size on screen becomes the card's starting size. It can be set after
        // creation because the card reads it only at its first draw.
        card->min_width = r.sprite_get_width(sprite_index) * image_xscale;
        card->min_height = r.sprite_get_height(sprite_index) * image_yscale;
    }
}

void obj_btn_next_house::open_ab_card() {
    set_map_back_key(false);
    auto* card = rt().instance_create<obj_menu_map_blur_next_prev>(x, y, 0);
    card->target = card->target_house = house;
    // Replaces the saved-progress stage set by open_card(): this flow resumes where the player
    // last played. The report adds 1 because stages count from 0.
    global.next_stage = global.last_played_stage;
    if (rt().room() == rm_menu_map_blur) {
        send_event("test_menu", "menu_button_click",
                   house_name(house) + "_" + std::to_string(global.next_stage + 1), "start_scheme");
    } else if (rt().room() == rm_parade) {
        send_event("test_menu", "test_parade_next_house", house_name(global.cur_house),
                   "start_scheme");
    }
}

void obj_btn_next_house::click() {
    open_card();
    // The rays are an instance of their own and would stay on screen, since their step() merely
    // stops following when the button is gone.
    rt().instance_destroy(object_of<obj_next_shine>());
    rt().instance_destroy(this);
}

void obj_btn_next_house::put_back(int house) {
    if (rt().room() != rm_menu || rt().first<obj_btn_next_house>()) return;
    auto* b = rt().instance_create<obj_btn_next_house>(menu_x, menu_y, menu_depth);
    // A negative house keeps the choice made in create(). The look event must come after this
    // line, as it builds the file name from house.
    if (house >= 0) b->house = house;
    rt().event_user(b, load_look_event);
}

void obj_next_shine::create() { sprite_index = load_sprite("spr_rays", "menu/ICO_FX.json"); }

void obj_next_shine::step() {
    Instance* b = rt().find(owner);
    if (!b) return;
    x = b->x;
    y = b->y;
    depth = b->depth + 1;
}

}  // namespace wy::game
