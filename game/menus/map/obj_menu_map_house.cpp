/*
 * Runs one house of the house map, from picking its picture to leaving the map for it. The build
 * event chooses sprites from stored progress and checks the pack; house and soon must be set
 * before it, because create() fills in defaults only. A touch sets md, and a release without a
 * drag starts the press animation, or taps at once for a finished house. tap() then chooses
 * between a preview card, the racing room, a pack download and enter(), which sets the globals the
 * next room starts from. The bounce runs separately and passes from house to house by pos.
 */
#include "game/menus/map/obj_menu_map_house.h"
#include "game/content/stages.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/draw.h"
#include "engine/draw/shader.h"
#include "engine/runtime/runtime.h"
#include "game/content/packs.h"
#include "game/core/draw/draw_shaders.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/packs/download/obj_pack_man.h"
#include "game/core/room_change.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/modal_block.h"
#include "game/core/touch/obj_btn.h"
#include "game/core/util/analytics.h"
#include "game/core/util/menu_reports.h"
#include "game/core/util/names.h"
#include "game/menus/map/obj_menu_map.h"

namespace wy::game {
namespace {

std::string text(int n) { return std::to_string(n); }

std::string house_file(int house, const std::string& name) {
    return "map_menu/h" + text(house) + "/" + name;
}

// Looks the houses up afresh on each call, so no list of instances has to be kept valid while
// houses come and go.
std::vector<obj_menu_map_house*> map_houses() {
    std::vector<obj_menu_map_house*> out;
    for (Instance* i : instances_named(obj_menu_map_house_name)) {
        if (auto* h = dynamic_cast<obj_menu_map_house*>(i)) out.push_back(h);
    }
    return out;
}

obj_pack_man* pack_overlay() { return rt().first<obj_pack_man>(); }

}  // namespace

// A house without a case gets an empty label, and enter() still reports the exit with it.
std::string map_exit_label(int house) {
    switch (house) {
        case 0:
            return "red_house_tap";
        case 1:
            return "swimming_pool";
        case 2:
            return "green_house_tap";
        case 3:
            return "mill_tap";
        case 4:
            return "bridge_tap";
        case 5:
            return "forge_tap";
        case 6:
            return "fountain_tap";
        case 7:
            return "hospital_tap";
        case tutorial_house:
            return "tutorial_tap";
        case earth_day_house:
            return "earth_day_tap";
        default:
            return "";
    }
}

// Only houses whose first-choice label differs from the exit label have a case here; the rest fall
// back to map_exit_label(). House 1, for example, reports "swimming_pool_tap" here but
// "swimming_pool" there.
std::string first_choice_label(int house) {
    switch (house) {
        case 1:
            return "swimming_pool_tap";
        case new_year_house:
            return "new_year_tap";
        case seasonal_race_house:
            return std::string("season_racing_") + (global.racing_india_on ? "diw" : "hal");
        default:
            return map_exit_label(house);
    }
}

// A house counts as loaded and online until build() finds otherwise. Coming-soon and seasonal
// houses leave build() early and keep these values, so draw() gives them no download badge.
void obj_menu_map_house::create() {
    mtObj::create();
    loaded = 1;
    online = 1;
    image_speed = 0;
}

void obj_menu_map_house::user_event(int n) {
    switch (n) {
        case build_event:
            build();
            break;
        case enter_event:
            enter();
            break;
        case tap_event:
            tap();
            break;
        case bounce_event:
            bounce();
            break;
        case first_choice_event:
            first_choice();
            break;
        default:
            break;
    }
}

void obj_menu_map_house::build() {
    if (soon) {
        sprite_index =
            load_sprite("spr_house_map_" + text(house), house_file(house, "coming_soon.png"));
        return;
    }
    // The seasonal picture depends on the running season, not on progress. For another season name
    // sprite_index stays as it was.
    if (house == seasonal_race_house) {
        if (global.racing_sesonal == "diwali") {
            sprite_index = load_sprite("spr_icon_diwali", "map_menu/seasonal_diwali.png");
        } else if (global.racing_sesonal == "halloween") {
            sprite_index = load_sprite("spr_icon_helloween", "map_menu/seasonal_helloween.png");
        }
        return;
    }
    const int done = get_progress(house);
    const int count = get_level_nums(house);
    const std::string draft_name = "spr_house_map_draft_" + text(house);
    // With 10 levels, progress 0 shows the draft, 4 shows g_4.png and 10 shows the garden. The
    // draft test comes first, so a house with no levels and no progress counts as a draft, not as
    // finished.
    if (done <= 0) {
        sprite_index = load_sprite(draft_name, house_file(house, "draft.png"));
    } else if (done >= count) {
        compl_ = 1;
        sprite_index = load_sprite("spr_house_map_" + text(house), house_file(house, "garden.png"));
        // The finished house is drawn with the garden picture but keeps the draft's shape as its
        // collision mask.
        mask_index = load_sprite(draft_name, house_file(house, "draft.png"));
    } else {
        sprite_index = load_sprite(draft_name, house_file(house, "g_" + text(done) + ".png"));
    }
    if (house == new_year_house && done < count) {
        new_year = load_sprite("spr_newyear_holly", house_file(house, "spr_newyear_holly.png"));
    }
    const std::string pack = get_pack_name(house);
    // The "default" pack needs no download; any other pack counts as loaded once it has a path.
    loaded = pack == "default" || !assets_packs_get_path(pack).empty() ? 1 : 0;
    // Without an overlay the value from create() stands and the house is treated as online.
    if (obj_pack_man* overlay = pack_overlay()) online = overlay->network;
    rt().log().write("house " + text(house) + " loaded = " + text(loaded));
}

void obj_menu_map_house::on_press() {
    if (obj_btn::any_down()) return;
    // The map gets the press too, so a drag that begins on a house can still scroll it.
    if (obj_menu_map* map = rt().first<obj_menu_map>()) forward_press(*map);
    md = 1;
}

void obj_menu_map_house::on_release_global() { md = 0; }

// Needs md still set, so this must run before on_release_global() clears it for the same touch.
void obj_menu_map_house::on_release() {
    if (obj_btn::any_down() || rt().first<obj_scr_block>()) return;
    const obj_menu_map* map = rt().first<obj_menu_map>();
    if (!md || (map && map->scroll)) return;
    md = 0;
    // One press animation at a time across the whole map: a second house tapped meanwhile is
    // ignored, so two houses cannot both lead away from it.
    for (obj_menu_map_house* h : map_houses()) {
        if (h->p != 0) return;
    }
    playClick();
    if (compl_) {
        tap();
    } else {
        // Zero means "not running", so the animation starts just above it. The current scale is
        // kept as the base that the animation multiplies.
        p = 0.01;
        sscale = image_xscale;
    }
}

void obj_menu_map_house::step() {
    // A press that has moved the map is a drag, whichever order the release reaches the two.
    if (md) {
        if (const obj_menu_map* map = rt().first<obj_menu_map>(); map && map->scroll) md = 0;
    }
    // The bounce takes precedence: while it runs, the early return holds the press animation where
    // it is.
    if (bl_pos != 0) {
        bl_pos = std::min(1.0, bl_pos + bounce_step);
        // Scale factor is 1 at both ends and 1.14 at bl_pos 0.5. Since bl_pos is capped at exactly
        // 1, the last step lands on sscale and leaves no leftover enlargement.
        image_xscale = image_yscale = sscale * (1.14 - 0.14 * std::abs(2 * bl_pos - 1));
        if (bl_pos >= 1) {
            bl_pos = 0;
            pass_bounce_on();
        }
        return;
    }
    if (p != 0) {
        p = std::min(1.0, p + press_step);
        // The mirror of the bounce: the house shrinks to 0.94 at p 0.5 and is back at sscale when
        // p reaches 1. From 0.01, eight steps give 0.97 and the ninth is capped at 1.
        image_xscale = image_yscale = sscale * (0.94 + 0.06 * std::abs(2 * p - 1));
        if (p >= 1) {
            // Cleared before tap(), because a tap may leave the player on the map, and a nonzero p
            // would block releases on every house.
            p = 0;
            tap();
        }
    }
}

// The chain ends when no house has the next pos, so a gap in the numbering stops it there.
void obj_menu_map_house::pass_bounce_on() const {
    for (obj_menu_map_house* h : map_houses()) {
        if (h->pos == pos + 1) {
            h->bounce();
            return;
        }
    }
}

void obj_menu_map_house::bounce() {
    // A coming-soon house does not move; it hands the bounce on in the same call, so several in a
    // row are skipped at once. The recursion ends because pos rises with each hand-over.
    if (soon) {
        pass_bounce_on();
        return;
    }
    bl_pos = 0.01;
    sscale = image_xscale;
}

void obj_menu_map_house::tap() {
    // Reported before any branch below, so taps on coming-soon houses count as well. Ordinary
    // houses get "_menu" after their name; the three special ones are reported by name alone.
    if (global.analytics_first_main_menu_tap) {
        std::string name = get_name_house(house).value_or("");
        bool bare =
            house == seasonal_race_house || house == new_year_house || house == earth_day_house;
        if (MenuReports* hub = menu_reports()) {
            hub->report_first_menu_tap(bare ? name : name + "_menu");
        }
    }
    if (soon) {
        ObjectIndex card = ObjectRegistry::find("obj_coming_preview");
        // The card is created only if its object is registered and none is open, so repeated taps
        // do not stack cards.
        if (card >= 0 && !rt().instance_first(card)) {
            Instance* c = rt().instance_create_object(card, 512, 288);
            c->sprite_index = load_sprite("spr_soon_full_" + text(house),
                                          house_file(house, "spr_coming_full.png"));
        }
        return;
    }
    // Comes after the coming-soon return and before the room changes and the download: a preview
    // does not use up the first choice, while a house that still needs its pack does.
    first_choice();
    if (house == seasonal_race_house) {
        room_goto_f(rm_g6_racing);
        return;
    }
    if (!loaded) {
        obj_pack_man* overlay = pack_overlay();
        if (!overlay) return;
        if (online) {
            // The overlay has to know which house asked and which pack to fetch before
            // start_download() runs.
            overlay->target = id;
            overlay->pending_pack = get_pack_name(house);
            overlay->start_download();
        } else if (!rt().instance_first(ObjectRegistry::find("obj_load_dlg"))) {
            overlay->show_error();
        }
        return;
    }
    enter();
}

// Does not check loaded itself; tap() does that, and whoever sends enter_event directly must have
// made sure of the pack.
void obj_menu_map_house::enter() {
    global.cur_house = house;
    const bool finished = get_progress(house) >= get_level_nums(house);
    // An unfinished house continues at its progress, so 4 of 10 opens stage 4. For a finished one
    // that number would be past the last stage, so the extended progress is used instead.
    global.cur_stage = finished ? get_progress_ext(house) : get_progress(house);
    const std::string label = map_exit_label(house);
    if (MenuReports* hub = menu_reports()) hub->report_menu_exit(label);
    send_event("first_step_1session", "main_menu", "exit", label);
    // The tutorial overrides the stage chosen above and starts from 0 whatever the progress.
    if (house == tutorial_house) {
        global.first_tutor = 1;
        global.cur_stage = 0;
        room_goto_f(rm_g1_assemble);
        return;
    }
    room_goto_f(global.ab_test_menu ? rm_g1_assemble : rm_menu);
}

// Works once per player: the flag is cleared in memory and in the saved progress before the event
// is sent, so later calls return at the first line.
void obj_menu_map_house::first_choice() {
    if (!global.first_menu_click) return;
    global.first_menu_click = 0;
    global.progress["first_menu_click"] = "0";
    save_progress();
    send_event("customs_metrics", "first_choice", first_choice_label(house));
}

void obj_menu_map_house::draw() {
    Renderer& r = rt().renderer();
    if (!r.sprite_exists(sprite_index)) return;
    if (!loaded) {
        if (!online) {
            shader_set(draw_shader(shd_desaturateL));
            draw_self();
            // Ends the grey shader before the badges are drawn, so that they keep their colours.
            shader_reset();
            draw_sprite_ext(global.spr("spr_no_wifi"), 0, x, y - 20, image_xscale, image_yscale, 0,
                            c_white, 1);
        } else {
            draw_self();
        }
        const double bottom =
            y +
            (r.sprite_get_height(sprite_index) - r.sprite_get_yoffset(sprite_index)) * image_yscale;
        // The badge sits 30 above the picture's lower edge, whatever the sprite's origin. With y
        // 300, height 200, origin 100 and scale 1, the edge is at 400 and the badge at 370.
        draw_sprite_ext(global.spr("spr_download"), 0, x, bottom - 30, 2 * image_xscale,
                        2 * image_yscale, 0, c_white, 1);
    } else {
        draw_self();
    }
    // new_year stays -1 unless build() found the New Year house unfinished. The holly goes on the
    // picture's top right corner, worked out from the origin like the lower edge above.
    if (new_year >= 0 && r.sprite_exists(new_year)) {
        const double right =
            x +
            (r.sprite_get_width(sprite_index) - r.sprite_get_xoffset(sprite_index)) * image_xscale;
        const double top = y - r.sprite_get_yoffset(sprite_index) * image_yscale;
        draw_sprite_ext(new_year, 0, right, top, image_xscale, image_yscale, 0, c_white, 1);
    }
}

}  // namespace wy::game
