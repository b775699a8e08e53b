/*
 * Shows one promoted app as an icon and, on a tap, starts the app or opens its store page. A tap
 * ends in click, which hands captcha this button's id and open_app_event; user_event turns that
 * event into open_app, which leaves for the house map. The comic and the exit screen share the
 * class, so press, step, draw and clean-up each ask in_comic first. The creator must set bundle
 * and download before load_icon, because both decide which pictures are loaded.
 */
#include "game/menus/map/obj_btn_goto_app.h"

#include "engine/draw/draw.h"
#include "engine/runtime/runtime.h"
#include "engine/services/installed_apps.h"
#include "engine/services/url_opener.h"
#include "game/core/room_change.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "game/menus/map/obj_exit.h"
#include "game/menus/map/promoted_apps.h"

namespace wy::game {
namespace {

// In the comic the button shows the comic's skeleton and makes no press bounce.
bool in_comic() { return rt().instance_exists(ObjectRegistry::find("obj_comics_controller")); }

std::string offer_file(const std::string& name) { return std::string(offer_folder) + name; }

// Resets the index to -1, so freeing the same field twice is harmless and later existence checks
// fail.
void free_sprite(SpriteId& s) {
    if (s >= 0 && rt().renderer().sprite_exists(s)) rt().renderer().sprite_delete(s);
    s = -1;
}

}  // namespace

void obj_btn_goto_app::user_event(int n) {
    if (n == load_icon_event) {
        load_icon();
    } else if (n == open_app_event) {
        open_app();
    } else {
        obj_btn::user_event(n);
    }
}

void obj_btn_goto_app::load_icon() {
    spr_shadow = load_sprite("spr_icon_shadow", offer_file("frame_icon.png"));
    spr_mask = load_sprite("spr_icon_mask", offer_file("icon_mask.png"));
    // The mask keeps its centre origin, the icons' own: an unknown app still has its touch
    // area around the button's position, and no icon or badge.
    mask_index = spr_mask;
    const PromotedApp* app = promoted_app(bundle);
    if (!app) return;
    sprite_index = load_sprite(app->icon_name, offer_file(app->icon_file));
    // The badge is chosen once, here; changing download afterwards alters what open_app does but
    // not the picture.
    spr_play = download ? load_sprite("spr_btn_app", offer_file("play_icon.png"))
                        : load_sprite("spr_btn_market", offer_file("play_market_icon.png"));
}

void obj_btn_goto_app::on_press() {
    if (!in_comic()) {
        obj_btn::on_press();
        return;
    }
    // A press on a hidden button, or while any_down holds, is dropped and not kept for later.
    if (!visible || any_down()) return;
    playClick();
    click_wait = 1;
}

void obj_btn_goto_app::step() {
    if (!in_comic()) {
        obj_btn::step();
        return;
    }
    // The flag is copied and cleared before the test, so one press gives at most one click, and a
    // press made while a gate is already open is discarded.
    const bool waiting = click_wait != 0;
    click_wait = 0;
    if (waiting && !rt().first<obj_captcha>()) click();
}

void obj_btn_goto_app::click() { captcha(id, open_app_event); }

void obj_btn_goto_app::open_app() {
    Services& s = rt().services();
    // The bundle is checked before it reaches the launcher or becomes part of a store address. A
    // bad one is only logged, and the return to the map below still happens.
    if (!is_package_id(bundle)) {
        rt().log().write("promoted app: not a package id");
    } else if (download) {
        s.apps().launch(bundle);
    } else {
        s.urls().open(std::string(store_scheme) + ":details?id=" + bundle);
    }
    rt().instance_destroy(ObjectRegistry::find("obj_comics_controller"));
    rt().instance_destroy(object_of<obj_exit>());
    room_goto_f(rm_menu_map);
}

void obj_btn_goto_app::draw() {
    if (in_comic()) {
        obj_btn::draw();
        return;
    }
    if (!rt().first<obj_exit>()) return;
    Renderer& r = rt().renderer();
    if (r.sprite_exists(spr_shadow)) {
        draw_sprite_ext(spr_shadow, 0, x, y, image_xscale, image_yscale, 0, c_white, 1);
    }
    if (!r.sprite_exists(sprite_index)) return;
    draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, c_white, 1);
    if (r.sprite_exists(spr_play)) {
        // Half the scaled icon height puts the badge on the icon's lower edge: a 120 pixel icon at
        // scale 0.5 gives y + 30.
        const double below = r.sprite_get_height(sprite_index) / 2.0 * image_yscale;
        draw_sprite_ext(spr_play, 0, x, y + below, image_xscale, image_yscale, 0, c_white, 1);
    }
}

void obj_btn_goto_app::clean_up() {
    if (in_comic()) return;  // the comic's skeleton is the comic's
    free_sprite(spr_shadow);
    free_sprite(spr_play);
    free_sprite(spr_mask);
    free_sprite(sprite_index);
}

}  // namespace wy::game
