/*
 * Draws the menu backdrop and, in the house menu only, layers the house as built so far and the
 * grass over it. The house picture follows the stored progress: it is loaded at creation, and
 * again when the load event is raised after a change. A press on the house is reported and opens
 * the preview once something is built. The picture is owned here and freed on reload and on
 * clean-up.
 */
#include "game/menus/house_menu/obj_menu_background.h"

#include <algorithm>

#include "engine/audio/audio_api.h"
#include "engine/draw/sprite.h"
#include "engine/runtime/runtime.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/util/analytics.h"
#include "game/core/util/names.h"
#include "game/menus/preview/obj_coming_preview.h"
#include "game/menus/preview/obj_menu_preview.h"

namespace wy::game {
namespace {

bool in_house_menu() { return rt().room() == rm_menu; }

int ambient() { return audio_get_index("gc_menu_ambient"); }

}  // namespace

void obj_menu_background::create() {
    mtObj::create();
    sprite_index = global.spr("spr_menu_back");
    rt().log().write("9.2.2");
    if (!in_house_menu()) return;
    if (ambient() >= 0) {
        snd(ambient(), true);
        // The loop starts at gain 0, so it is silent until the gain is raised.
        audio_sound_gain(ambient(), 0, 0);
    }
    load_state();
}

void obj_menu_background::user_event(int n) {
    if (n == load_state_event) load_state();
}

void obj_menu_background::load_state() {
    // The old picture is freed first, so reloading doesn't leak a sprite.
    if (spr_full_state >= 0 && sprite_exists(spr_full_state)) sprite_delete(spr_full_state);
    spr_full_state = -1;
    const int house = global.cur_house;
    const int p = get_progress(house);
    // With nothing built the id stays -1 and draw() leaves the middle empty.
    if (p <= 0) return;
    // Pictures count from 0: of 5 levels, progress 3 shows picture 2, and progress 9 is held at 4.
    // The inner max keeps the upper bound from dropping below 0 when a house has no levels.
    const int k = std::clamp(p - 1, 0, std::max(0, get_level_nums(house) - 1));
    spr_full_state = load_sprite_u(
        "spr_full_state",
        "menu/states/h" + std::to_string(house) + "_s" + std::to_string(k) + ".jpg", true);
}

void obj_menu_background::draw() {
    Renderer& r = rt().renderer();
    if (r.sprite_exists(sprite_index)) draw_self();
    if (!in_house_menu()) return;
    if (r.sprite_exists(spr_full_state)) {
        r.draw_sprite_stretched_ext(spr_full_state, 0, state_left, state_top,
                                    state_right - state_left, state_bottom - state_top, c_white, 1);
    }
    // Drawn last, so the grass covers the foot of the house.
    const SpriteId grass = global.spr("spr_menu_grass");
    if (r.sprite_exists(grass)) r.draw_sprite_ext(grass, 0, x + 4, y + 228, 1, 1, 0, c_white, 1);
}

void obj_menu_background::on_press() {
    if (!in_house_menu()) return;
    // While either preview is open, presses neither open another nor send the event.
    if (rt().first<obj_menu_preview>() || rt().first<obj_coming_preview>()) return;
    const double px = mt_mouse_x, py = mt_mouse_y;
    if (px < tap_left || px > tap_right || py < tap_top || py > tap_bottom) return;
    const std::string h_name = get_name_house(global.cur_house).value_or("") + "_1session";
    // Stages count from 0 inside and from 1 in the event, which is sent even when nothing is built
    // yet.
    send_event(h_name, "level_" + std::to_string(global.cur_stage + 1), "prewiev_tap");
    if (get_progress(global.cur_house) > 0) {
        rt().instance_create<obj_menu_preview>(512, 288, 0);
    }
}

void obj_menu_background::room_end() {
    // The sound was started only in the house menu, so it is stopped only there.
    if (in_house_menu() && ambient() >= 0) audio_stop_sound(ambient());
}

void obj_menu_background::clean_up() {
    if (spr_full_state >= 0 && sprite_exists(spr_full_state)) sprite_delete(spr_full_state);
    spr_full_state = -1;
}

}  // namespace wy::game
