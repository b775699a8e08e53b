/*
 * Sets up the blurred menu screen and its play button, and handles the back key there. A click on
 * the button creates the next-house card by name and forwards the click to it, so the house starts
 * from the card and not from here. Back does not open the exit dialog at once but through an
 * alarm.
 */
#include "game/menus/ab_map/obj_menu_map_blur.h"

#include "engine/draw/draw.h"
#include "engine/runtime/runtime.h"
#include "game/core/draw/outlined.h"
#include "game/core/packs/download/pack_clients.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/util/analytics.h"
#include "game/menus/common/named_objects.h"
#include "game/menus/map/obj_exit.h"

namespace wy::game {
namespace {

constexpr double centre_x = 512, centre_y = 288;
// Lower depths lie in front, so the buttons at -110 stay above the picture at -100.
constexpr double screen_depth = -100, button_depth = -110;

}  // namespace

void obj_menu_map_blur::create() {
    x = centre_x;
    y = centre_y;
    depth = screen_depth;
    sprite_index = load_sprite("spr_menu_map_blur_back", "map_menu/main_menu_1_1_blur.png");
    rt().instance_create<obj_menu_map_blur_btn_play>(centre_x, centre_y, button_depth);
    // The sprite name is fixed while the file depends on the language, for example btn_lang_ru.png
    // for "ru".
    load_sprite("spr_lang_btn", "menu/lang/btn_lang_" + global.current_mod + ".png");
    create_by_name("obj_btnLangSel", 154, 70, button_depth);
    if (global.cheat_button_on) create_by_name("obj_cheat_button", 500, 45, -2000);
    send_event("test_menu", "menu_enter");
    track_back_key = true;
}

void obj_menu_map_blur::draw() {
    draw_self();
    // The group number is a test aid: it needs the cheat button switched on and a group other than
    // -1.
    if (!global.cheat_button_on || global.ab_test_menu_group == -1) return;
    draw_set_halign(fa_left);
    draw_set_valign(fa_top);
    draw_text_outline(500, 450, std::to_string(global.ab_test_menu_group), c_white, c_black);
}

void obj_menu_map_blur::alarm_event(int n) {
    if (n == exit_alarm) rt().instance_create<obj_exit>(centre_x, centre_y);
}

void obj_menu_map_blur::on_back_key() {
    // Back is ignored while a button is held or the exit dialog is already open.
    if (obj_btn::any_down() || rt().first<obj_exit>()) return;
    alarm[exit_alarm] = exit_frames;
}

void obj_menu_map_blur_btn_play::create() {
    obj_btn::create();
    sprite_index = load_sprite("spr_menu_map_blur_play", "menu/spr_big_play.png");
}

void obj_menu_map_blur_btn_play::draw() {
    // The pulse advances before the sprite check, so it keeps its rhythm even while the picture is
    // absent.
    const double f = pulse.next();
    if (!rt().renderer().sprite_exists(sprite_index)) return;
    rt().renderer().draw_sprite_ext(sprite_index, 0, x, y, image_xscale * f, image_yscale * f,
                                    image_angle, image_blend, image_alpha);
}

void obj_menu_map_blur_btn_play::click() {
    // The card starts at the room's centre, 5 in front of the button: -110 becomes -115.
    Instance* b = create_by_name(obj_btn_next_house_name, rt().room_width() / 2.0,
                                 rt().room_height() / 2.0, depth - button_depth_above);
    if (!b) return;
    // Touch goes off before the event is sent, so the card runs from this click and not from taps
    // of its own.
    if (auto* touch = dynamic_cast<mtObj*>(b)) touch->mt_enable = false;
    rt().event_user(b, click_event);
}

}  // namespace wy::game
