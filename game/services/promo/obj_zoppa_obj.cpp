/*
 * Runs one visit of the promotion character, from placing to leaving. place_character puts it at a
 * spot and has assign_promo fill in icon, least stay, link and bundle from the controller and the
 * cached map; animation_end then moves the skeleton from entrance through idling to exit. A visit
 * normally ends there or, after a passed gate, in gate_passed_open, and both ways re-arm the
 * controller's rotation before the instance is destroyed.
 */
#include "game/services/promo/obj_zoppa_obj.h"

#include <algorithm>
#include <array>

#include "engine/files/protected_map.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/packs/download/pack_clients.h"
#include "game/core/run_objects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/touch/captcha.h"
#include "game/core/touch/obj_btn.h"
#include "game/core/util/analytics.h"
#include "game/core/util/instances_named.h"
#include "game/services/promo/obj_zoppa_controller.h"
#include "game/services/promo/promo_answer.h"
#include "game/services/promo/promo_icon.h"
#include "game/services/promo/promo_link.h"

namespace wy::game {
namespace {

Runtime& rt() { return Runtime::current(); }

struct Spot {
    double x, y;
    int anim_index;
    const char* name;
};

// Spots 4 and 5 are art for later maps; the offset never chooses them.
constexpr std::array<Spot, 6> spots = {{{376, 230, 0, "cran"},
                                        {980, 216, 1, "kleshnia"},
                                        {1310, 469, 3, "kistochka"},
                                        {1400, 222, 2, "molotok"},
                                        {1701, 469, 4, "valik_2"},
                                        {2100, 510, 5, "ploschadka"}}};

bool finger_on_map() {
    auto maps = instances_with<PromoMapTarget>(obj_menu_map_name);
    return !maps.empty() && maps.front()->promo_finger_down();
}

}  // namespace

// Each threshold is an inclusive lower bound: -355 gives spot 0, -356 gives 1 and -1000 gives 2.
// The result indexes `spots`, so it must stay within that table.
int promo_spot(double offset) {
    if (offset >= -355) return 0;
    if (offset >= -946) return 1;
    if (offset >= -1270) return 2;
    return 3;
}

obj_zoppa_obj* place_character(double offset) {
    const Spot& s = spots[static_cast<std::size_t>(promo_spot(offset))];
    // Spots are in map coordinates and the scroll offset shifts them, so spot 2 at offset -1000
    // starts at x 310 while xstart keeps 1310.
    auto* c = rt().instance_create<obj_zoppa_obj>(s.x + offset, s.y, -2);
    c->xstart = s.x;
    c->anim_index = s.anim_index;
    c->name = s.name;
    // Views lower than 575 shrink the character, taller ones leave it at 0.75: a height of 460
    // gives 0.8 and so a scale of 0.6.
    const double vsc = std::clamp(rt().view().h / 575, 0.0, 1.0);
    c->image_xscale = c->image_yscale = 0.75 * vsc;
    c->assign_promo();
    return c;
}

void obj_zoppa_obj::create() {
    mtObj::create();
    image_xscale = image_yscale = 0.75;
    sprite_index = load_sprite("spr_zoppa_obj", promo_character_file);
}

std::string obj_zoppa_obj::animation(const char* suffix) const {
    return std::to_string(anim_index) + suffix;
}

void obj_zoppa_obj::assign_promo() {
    obj_Zoppa_controller* c = zoppa_controller();
    if (!c) {
        rt().instance_destroy(this);
        return;
    }
    skeleton_animation_set(*this, animation("_action_0"));
    // Assignment can run again through user_event, so the former icon is freed before its handle
    // is overwritten.
    free_promo_icon(icon);
    icon = assign_icon(*this, c->current_icon(), anim_index);
    const auto cache = files::load_protected_map(zoppa_map_path());
    // Without a usable cache the least stay is 0, and the character may leave at the end of its
    // first idle loop.
    const double sec =
        cache && cache->is_object() && cache->contains("sec") ? f_real((*cache)["sec"]) : 0.0;
    time = std::clamp(sec, 0.0, promo_settings().max_sec);
    const nlohmann::json* entry = c->current_entry();
    url = entry ? entry->value("link", std::string()) : "";
    bundle = extract_bundle(url);
    report("shows");
}

void obj_zoppa_obj::report(const char* what) const {
    send_event("Cross_promo", "all_sessions", what, name, bundle);
    if (global.runCount == 1) send_event("Cross_promo", "1st_sessions", what, name, bundle);
}

void obj_zoppa_obj::step() { ++steps; }

void obj_zoppa_obj::animation_end() {
    const std::string now = skeleton_animation_get(*this);
    if (now == animation("_action_0")) {
        skeleton_animation_set(*this, animation("_action_0_"));
    } else if (now == animation("_action_0_")) {
        // The gate's question stands over the map: the character waits for its answer.
        const bool gate_open = rt().first<obj_captcha>() != nullptr;
        // Checked only when an idle loop ends, so the stay can exceed `time`; `steps` also counts
        // the entrance.
        if (!finger_on_map() && !gate_open && steps >= Runtime::fps * time) {
            skeleton_animation_set(*this, animation("_action_1"));
        }
    } else if (now == animation("_action_1")) {
        if (obj_Zoppa_controller* c = zoppa_controller()) c->arm_next_promo(1);
        rt().instance_destroy(this);
    }
}

void obj_zoppa_obj::on_press() {
    if (obj_btn::any_down() || rt().first<obj_captcha>()) return;
    report("tap");
    captcha(id, gate_passed);
}

void obj_zoppa_obj::user_event(int n) {
    if (n == assign_promo_event) assign_promo();
    if (n == gate_passed) gate_passed_open();
}

// open_promo_link arms the rotation itself, so no arming is needed here.
void obj_zoppa_obj::gate_passed_open() {
    open_promo_link(url);
    rt().instance_destroy(this);
}

void obj_zoppa_obj::clean_up() { free_promo_icon(icon); }

}  // namespace wy::game
