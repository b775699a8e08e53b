/*
 * Builds the two cheat rooms and handles the taps in them. The controller placed in each room adds
 * a back button and then, by the current room, a grid of houses or of progress values, all made of
 * one button type. A tap gets its meaning from the current room and the button's back flag. The
 * chosen house passes from one room to the other in global.cur_house, so it must be set before the
 * stage room builds its grid.
 */
#include "game/services/cheat/cheat_menu.h"

#include <string>

#include "engine/runtime/runtime.h"
#include "game/core/room_change.h"
#include "game/core/screen/fit_to_screen.h"
#include "game/core/setup/game_setup.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/util/names.h"
#include "game/services/cheat/cheat_progress.h"

namespace wy::game {
namespace {

constexpr double grid_depth = -100;
constexpr int max_houses = 16;

obj_cheat_button* add_button(double x, double y, SpriteId sprite) {
    auto* b = rt().instance_create<obj_cheat_button>(x, y, grid_depth);
    b->sprite_index = sprite;
    return b;
}

double width_of(SpriteId s) { return rt().renderer().sprite_get_width(s); }
double height_of(SpriteId s) { return rt().renderer().sprite_get_height(s); }

void house_grid() {
    const SpriteId s = load_sprite("spr_cheat_button", "cheat/spr_cheat_button.png");
    const auto& order = global.buildings_order_list;
    for (int i = 0; i < static_cast<int>(order.size()) && i < max_houses; ++i) {
        // Four columns, filled row by row: i = 5 lands in column 1 of row 1, one sprite width plus
        // 30 to the right of the first column.
        auto* b =
            add_button(130 + (30 + width_of(s)) * (i % 4), 70 + (20 + height_of(s)) * (i / 4), s);
        b->house = order[i];
        b->button_name = get_name_house(order[i]).value_or("");
    }
}

void stage_grid() {
    const SpriteId s = load_sprite("stage_cheat_button", "menu/spr_btn_small.png");
    const int n = get_level_nums(global.cur_house);
    // The end is inclusive because progress can also equal n, with every stage passed. With n = 7
    // there are eight buttons, the last alone on the second row.
    for (int i = 0; i <= n; ++i) {
        auto* b =
            add_button(80 + (40 + width_of(s)) * (i % 7), 70 + (20 + height_of(s)) * (i / 7), s);
        b->button_name = std::to_string(i);
    }
}

}  // namespace

void obj_cheat_button::create() {
    obj_btn::create();
    if (sprite_index < 0)
        sprite_index = load_sprite("spr_cheat_button", "cheat/spr_cheat_button.png");
}

void obj_cheat_button::draw() {
    obj_btn::draw();
    rt().renderer().draw_text(x, y, button_name, HAlign::center, VAlign::middle, c_black, 1, 0.5,
                              0.5, 0);
}

// The back tests come before the plain tests of the same rooms. A back button has no name, so in
// the stage room it would otherwise reach std::stoi with an empty string, which throws.
void obj_cheat_button::click() {
    const int room = rt().room();
    if (room == rm_cheat_menu_houses && back) {
        // Entered some other way than from a map: the premenu room stands in.
        room_goto_f(global.ab_test_pre_menu >= 0 ? global.ab_test_pre_menu : global.rm_premenu);
    } else if (room == rm_cheat_menu_stages && back) {
        room_goto_f(rm_cheat_menu_houses);
    } else if (room == rm_menu_map || room == rm_menu_map_blur) {
        room_goto_f(rm_cheat_menu_houses);
    } else if (room == rm_cheat_menu_houses) {
        global.cur_house = house;
        room_goto_f(rm_cheat_menu_stages);
    } else if (room == rm_cheat_menu_stages) {
        cheat_set_progress(global.cur_house, std::stoi(button_name));
        rt().room_goto(rm_cheat_menu_houses);
    }
}

void obj_cheat_controller::create() {
    // Remembers which map to return to. Coming back from the stage room matches neither map, so
    // the value from the first entry stays.
    if (global.room_pre == rm_menu_map || global.room_pre == rm_menu_map_blur)
        global.ab_test_pre_menu = global.room_pre;
    auto* b = add_button(950, 500, load_sprite("spr_btnBack", "cheat/spr_btnback.png"));
    b->back = 1;
    if (rt().room() == rm_cheat_menu_houses) house_grid();
    if (rt().room() == rm_cheat_menu_stages) stage_grid();
}

void register_cheat_menu(GameSetup& setup) {
    register_objects<obj_cheat_button, obj_cheat_controller>();
    for (int room : {rm_cheat_menu_houses, rm_cheat_menu_stages}) {
        setup.place(room, object_of<obj_cheat_controller>(), 512, 288);
        setup.add_creation_code(room, [] { fitToScreen(); });
    }
    // The map shows the entry button only to developers.
    setup.add_creation_code(rm_start, [] {
        if (rt().options().dev) global.cheat_button_on = 1;
    });
}

}  // namespace wy::game
