/*
 * Shows the controller's current app on a billboard that stays in place while the promotions
 * rotate. Each assign_promo event swaps the icon, its scale, the touch area and the link; draw
 * reads that state but shows nothing until the controller reports its icons ready. A press goes
 * through the gate, whose pass comes back as a user event and opens the link.
 */
#include "game/services/promo/obj_zoppa_static.h"

#include "engine/draw/draw.h"
#include "engine/runtime/runtime.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "game/core/touch/obj_btn.h"
#include "game/core/util/dlog.h"
#include "game/services/promo/obj_zoppa_controller.h"
#include "game/services/promo/promo_answer.h"
#include "game/services/promo/promo_icon.h"
#include "game/services/promo/promo_link.h"

namespace wy::game {
namespace {

Runtime& rt() { return Runtime::current(); }

}  // namespace

void obj_zoppa_static::create() {
    mtObj::create();
    spr_frame = load_sprite("spr_zoppa_static", promo_frame_file);
    spr_lights = load_sprite("spr_static_promo_lights", promo_lights_file);
    sprite_index = spr_frame;  // with the billboard's own scale, its touch area
    image_xscale = 0.5;
    image_yscale = 0.75;
}

void obj_zoppa_static::assign_promo() {
    obj_Zoppa_controller* c = zoppa_controller();
    if (!c) {
        rt().instance_destroy(this);
        return;
    }
    const std::string file = c->current_icon();
    dlog("Trying to assign static icon " + file);
    // The old sprite goes first, since its handle is about to be replaced; a failed load leaves
    // -1, which counts as not small and is skipped in draw.
    free_promo_icon(static_spr);
    static_spr = load_promo_icon(file);
    const bool small = static_spr >= 0 && rt().renderer().sprite_get_width(static_spr) == 256;
    spr_scale = small ? 0.25 : 0.5;
    // These scale only the touch area, because draw passes its own scales.
    image_xscale = small ? 0.25 : 0.5;
    image_yscale = small ? 0.5 : 0.75;
    const nlohmann::json* entry = c->current_entry();
    url = entry ? entry->value("link", std::string()) : "";
    bundle = extract_bundle(url);
}

void obj_zoppa_static::user_event(int n) {
    if (n == assign_promo_event) assign_promo();
    // Unlike the character, the billboard stays after its link opens.
    if (n == gate_passed) open_promo_link(url);
}

void obj_zoppa_static::on_press() {
    if (obj_btn::any_down() || rt().first<obj_captcha>()) return;
    captcha(id, gate_passed);
}

void obj_zoppa_static::draw() {
    obj_Zoppa_controller* c = zoppa_controller();
    if (rt().room() != rm_menu_map || !c || c->icons_ready != 1) return;
    Renderer& r = rt().renderer();
    // Back to front: frame, icon, lights. A missing icon still leaves the frame and lights
    // standing.
    if (r.sprite_exists(spr_frame)) draw_sprite_ext(spr_frame, 0, x, y, 0.5, 0.5, 0, c_white, 1);
    if (static_spr >= 0 && r.sprite_exists(static_spr)) {
        draw_sprite_ext(static_spr, 0, x - 32, y + 10, spr_scale, spr_scale, 0, c_white, 1);
    }
    if (r.sprite_exists(spr_lights)) draw_sprite_ext(spr_lights, 0, x, y, 0.5, 0.5, 0, c_white, 1);
}

void obj_zoppa_static::clean_up() { free_promo_icon(static_spr); }

}  // namespace wy::game
