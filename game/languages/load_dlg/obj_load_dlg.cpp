/*
 * Shows the modal download and error dialog and cleans up after it. Its creator sets sta, pg_max
 * and pg_cur; draw reads them each time and picks the downloading or the error face. OK and a tap
 * on the layer arrive as user events, Back arrives through on_back_key, and the paths that dismiss
 * the dialog meet in close, which removes the button, the layer and the dialog itself.
 */
#include "game/languages/load_dlg/obj_load_dlg.h"

#include <algorithm>

#include "engine/draw/draw.h"
#include "engine/draw/sprite.h"
#include "engine/runtime/runtime.h"
#include "game/core/packs/download/obj_pack_man.h"
#include "game/core/room_change.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/language_codes.h"
#include "game/core/state/room_table.h"
#include "game/core/state/settings_file.h"
#include "game/core/touch/modal_block.h"
#include "game/core/util/instances_named.h"
#include "game/languages/strings/interface_strings.h"

namespace wy::game {
namespace {

constexpr double layer_alpha = 0.3;
constexpr double frame_scale = 0.7;
constexpr double ok_scale = 0.8;
constexpr double icon_scale = 0.74;
constexpr double icon_above = 20;
constexpr double title_above = 120;
constexpr double bar_scale = 0.8;
constexpr double dot_scale = 1.2;
constexpr double error_scale = 0.9;
constexpr int title_size = 24;
constexpr Colour title_colour = make_colour_rgb(181, 81, 13);
constexpr Colour ok_title_colour = make_colour_rgb(173, 78, 13);
// Offsets of the orbiting dot from the icon's centre, before icon_scale is applied. dot_x and
// dot_y are read with the same index, and their six entries at two frames each must agree with
// dot_positions, 12.
constexpr std::array<double, 6> dot_x = {48, 25, -3, -30, -55, -79};
constexpr std::array<double, 6> dot_y = {-33, -42, -50, -48, -40, -30};
constexpr double next_house_x = 905, next_house_y = 452, next_house_depth = -10;

// A title rendered into an image, centred, freed at the next room change.
SpriteId title_image(const std::string& name, const std::string& text) {
    TextStyle style;
    style.language = effective_language();
    style.size = title_size;
    style.align = HAlign::center;
    SpriteId s = text_to_sprite(text, style);
    if (s < 0) return -1;
    set_centre_origin(s);
    keep_sprite(name, s);
    return s;
}

void draw_if(SpriteId s, int frame, double x, double y, double scale) {
    if (sprite_exists(s)) draw_sprite_ext(s, frame, x, y, scale, scale, 0, c_white, 1);
}

void leave_parade_for_test_menu() {
    if (rt().room() == rm_parade && global.ab_test_menu == 1) room_goto_f(rm_menu_map_blur);
}

LanguageChoice* language_manager() {
    std::vector<LanguageChoice*> found = instances_with<LanguageChoice>(obj_loc_man_name);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

void obj_load_dlg::create() {
    obj_scr_block* layer = modal_block(c_black, layer_alpha, id, overlay_tap_event);
    // The layer's id is kept so that close can remove it. The dialog takes a depth one lower than
    // the layer and the OK button one lower still, which stacks them in front of it.
    block = layer->id;
    depth = layer->depth - 1;
    sprite_index = load_sprite("spr_big_frame", "menu/spr_big_frame.png");
    image_xscale = image_yscale = frame_scale;
    load_sprite("spr_pgbar", "menu/lang/spr_progressbar_0.png");
    load_sprite("spr_pgbar_full", "menu/lang/spr_progressbar_1.png");
    load_sprite("spr_connect", "menu/lang/spr_connect.png");
    load_sprite("spr_con_err", "menu/lang/spr_conn_err.png");
    load_sprite("spr_con_b", "menu/lang/spr_conn_b.png");
    loading_title = title_image("loading_title", t_loading());
    conn_title = title_image("conn_error", t_conn_error());
    auto* ok = rt().instance_create<obj_btn_load_ok>(x, y + ok_below, depth - 1);
    ok->target = id;
    // OK starts hidden, as on the downloading face. Code that sets sta to an error face has to
    // show it too, as obj_loc_man_old::open_dialog does.
    ok->visible = false;
    ok->image_xscale = ok->image_yscale = ok_scale;
    btn_ok = ok->id;
}

double obj_load_dlg::bar_fraction() const {
    // An unknown total would divide by zero. With a total of 200, 50 gives 0.25, and 250 is held
    // at 1 so that the bar does not run past its end.
    if (pg_max <= 0) return 0;
    return std::clamp(pg_cur / pg_max, 0.0, 1.0);
}

void obj_load_dlg::draw() {
    track_back_key = true;
    if (sprite_exists(sprite_index)) draw_self();
    if (sta == 0) {
        draw_downloading();
    } else {
        draw_error();
    }
}

void obj_load_dlg::draw_connection_icon() const {
    draw_if(global.spr("spr_connect"), 0, x, y - icon_above, icon_scale);
}

void obj_load_dlg::draw_downloading() {
    draw_connection_icon();
    if (sprite_exists(loading_title))
        draw_sprite_ext(loading_title, 0, x, y - title_above, 1, 1, 0, title_colour, 1);
    // The position runs from 0 to 11 and halving it gives the dot 0 to 5. At position 7 the dot is
    // 3, with offsets -30 and -48, so it is drawn at x - 22.2 and y - 55.52. It advances once per
    // draw, which is why this method is not const.
    sp_pos = (sp_pos + 1) % dot_positions;
    const std::size_t dot = static_cast<std::size_t>(sp_pos / 2);
    draw_if(global.spr("spr_con_b"), 0, x + icon_scale * dot_x[dot],
            y - icon_above + icon_scale * dot_y[dot], dot_scale);
    SpriteId empty = global.spr("spr_pgbar");
    draw_if(empty, 0, x, y + ok_below, bar_scale);
    SpriteId full = global.spr("spr_pgbar_full");
    if (pg_max > 0 && sprite_exists(full)) {
        const double w = sprite_get_width(full), h = sprite_get_height(full);
        // A sprite part is placed by its top-left corner, so the left edge is worked out from the
        // full scaled width. For a picture 300 wide at one half, 150 pixels are cut out and drawn
        // 120 wide from x - 120, ending at x.
        draw_sprite_part_ext(full, 0, 0, 0, w * bar_fraction(), h, x - w * bar_scale / 2,
                             y + ok_below - h * bar_scale / 2, bar_scale, bar_scale, c_white, 1);
    }
}

void obj_load_dlg::draw_error() const {
    draw_connection_icon();
    if (sprite_exists(conn_title))
        draw_sprite_ext(conn_title, 0, x, y - title_above, 1, 1, 0, title_colour, 1);
    draw_if(global.spr("spr_con_err"), 0, x - 10, y - 50, error_scale);
}

void obj_load_dlg::user_event(int n) {
    // Neither event looks at sta, so a tap beside the dialog closes the downloading face too.
    // Closing cancels no transfer; cancel_download is called only from on_back_key.
    if (n == close_event || n == overlay_tap_event) {
        close();
        leave_parade_for_test_menu();
    }
}

void obj_load_dlg::on_back_key() {
    LanguageChoice* manager = language_manager();
    if (sta > 0) {
        if (manager) manager->pending_pack.clear();
        close();
        leave_parade_for_test_menu();
        return;
    }
    if (!manager) return;
    // English is put in place first when a pack is pending and no language is chosen, because the
    // next test lets the player leave the language room only with a language set.
    if (global.current_mod == no_language && !manager->pending_pack.empty()) {
        global.current_mod = "en";
        settings_write_string("main", "lang", "en");
    }
    if (rt().room() == rm_langsel && global.current_mod != no_language) {
        manager->cancel_download();
        room_goto_f(global.rm_premenu);
    }
}

void obj_load_dlg::close() {
    // Several paths can close the dialog, so a second call has to do nothing: it would otherwise
    // run the removals and the next-house check again.
    if (closed_) return;
    closed_ = true;
    rt().instance_destroy(btn_ok);
    rt().instance_destroy(block);
    bring_back_next_house_button();
    rt().instance_destroy(this);
}

void obj_load_dlg::bring_back_next_house_button() const {
    if (rt().room() != rm_menu || !instances_named(obj_btn_next_house_name).empty()) return;
    ObjectIndex button = ObjectRegistry::find(obj_btn_next_house_name);
    if (button < 0) return;
    Instance* made =
        rt().instance_create_object(button, next_house_x, next_house_y, next_house_depth);
    auto* next = dynamic_cast<NextHouseButton*>(made);
    if (!next) return;
    // The house is set before the event is sent, so the button's handler already finds it. Without
    // a loader the button keeps its own default.
    if (auto* loader = rt().first<obj_pack_man>()) next->house = loader->target;
    rt().event_user(made, NextHouseButton::load_look_event);
}

void obj_btn_load_ok::create() {
    obj_btn::create();
    sprite_index = rt().renderer().sprite_find("spr_btnEmpty");
    title = title_image("btn_load_ok_title", t_ok());
}

void obj_btn_load_ok::draw() {
    obj_btn::draw();
    // The title uses the button's own scale and so stays in proportion to it.
    if (sprite_exists(title))
        draw_sprite_ext(title, 0, x, y, image_xscale, image_yscale, 0, ok_title_colour, 1);
}

void obj_btn_load_ok::click() { rt().event_user(target, obj_load_dlg::close_event); }

}  // namespace wy::game
