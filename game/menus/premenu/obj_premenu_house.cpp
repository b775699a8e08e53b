/*
 * A card passes its press on to the row, so a drag can begin on a card, and treats the release as
 * a tap only if the row has not scrolled meanwhile. A tap stores the house and its progress in the
 * global state and opens the menu. The picture is composed once, at the first draw, from the
 * progress saved by then; the coming-soon card replaces both the drawing and the tap.
 */
#include "game/menus/premenu/obj_premenu_house.h"

#include "engine/draw/sprite.h"
#include "engine/runtime/runtime.h"
#include "game/core/room_change.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/util/instances_named.h"
#include "game/core/util/menu_reports.h"
#include "game/menus/common/state_pictures.h"
#include "game/menus/map/obj_menu_map_house.h"
#include "game/menus/premenu/obj_premenu_scroll.h"
#include "game/menus/preview/obj_coming_preview.h"

namespace wy::game {
namespace {

constexpr int last_labelled_house = 4;

obj_premenu_scroll* row() { return rt().first<obj_premenu_scroll>(); }

void report_exit(const std::string& label) {
    if (MenuReports* hub = menu_reports()) hub->report_menu_exit(label);
}

}  // namespace

void obj_premenu_house::create() {
    obj_btn::create();
    adaptive = true;
    relative = false;
    image_speed = 0;
}

void obj_premenu_house::on_press() {
    if (obj_premenu_scroll* r = row()) forward_press(*r);
    md = 1;
}

void obj_premenu_house::step() {
    obj_btn::step();
    // A touch that has moved the row is a drag, whichever sees the release first.
    if (const obj_premenu_scroll* r = row(); md && r && r->scroll) md = 0;
}

void obj_premenu_house::on_release() {
    const obj_premenu_scroll* r = row();
    // The row clears scroll at its own release, so that flag alone could miss a drag; md, already
    // cleared in step, covers that order.
    if (!md || (r && r->scroll)) return;
    md = 0;
    playClick();
    tapped();
}

void obj_premenu_house::on_release_global() { md = 0; }

void obj_premenu_house::tapped() { enter(); }

void obj_premenu_house::user_event(int n) {
    if (n == enter_event) enter();
}

void obj_premenu_house::enter() {
    global.cur_house = house;
    // House and stage are set before the room change, so the menu finds them in place.
    global.cur_stage = get_progress(house);
    report_exit(house >= 0 && house <= last_labelled_house ? map_exit_label(house) : "");
    room_goto_f(rm_menu);
}

void obj_premenu_house::compose() {
    // Cleared before anything can fail, so a missing picture is not loaded again on every draw.
    to_compose = false;
    const int p = get_progress(house);
    // Progress 3 loads the picture ending in _s2; with no progress the card keeps its plain
    // sprite.
    if (p <= 0) return;
    SpriteId state = load_sprite_u(
        "spr_fstate",
        "menu/states/h" + std::to_string(house) + "_s" + std::to_string(p - 1) + ".jpg", true);
    composed = card_state_picture(state, sprite_index);
    // The state picture is only an ingredient and is freed here, while composed stays until
    // clean_up.
    if (state >= 0 && sprite_exists(state)) sprite_delete(state);
}

void obj_premenu_house::draw() {
    if (to_compose) compose();
    Renderer& r = rt().renderer();
    if (!r.sprite_exists(composed)) {
        // Without a composed picture the card's own sprite is drawn, with no frame over it.
        if (r.sprite_exists(sprite_index)) draw_self();
        return;
    }
    r.draw_sprite_ext(composed, 0, x, y, image_xscale, image_yscale, image_angle, c_white, 1);
    const SpriteId frame = global.spr("spr_premenu_frame");
    if (r.sprite_exists(frame)) {
        r.draw_sprite_ext(frame, 0, x, y, image_xscale, image_yscale, 0, c_white, 1);
    }
}

void obj_premenu_house::room_end() { rt().instance_destroy(this); }

void obj_premenu_house::clean_up() {
    if (composed >= 0 && sprite_exists(composed)) sprite_delete(composed);
    composed = -1;
}

void obj_premenu_house_soon::draw() {
    if (rt().renderer().sprite_exists(sprite_index)) draw_self();
}

// The row leaves this card's house at -1, so a tap opens the preview and does not call enter.
void obj_premenu_house_soon::tapped() { rt().instance_create<obj_coming_preview>(512, 288); }

}  // namespace wy::game
