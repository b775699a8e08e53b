/*
 * Fills an open dialog with the elements of one of two configurations. Each build makes a close
 * button, loads the frame and renders the texts, then hands those texts to buttons and text zones
 * by their index in spr_text, so the texts must be made before anything that shows them. The
 * dialog keeps the frame, the text images and the zone ids in its lists, from which it removes
 * them when it goes. Its position and depth must be final beforehand, because the elements take
 * theirs from it.
 */
#include "game/dialogs/package_dialog/dialog_config.h"

#include <functional>

#include "engine/draw/sprite.h"
#include "engine/runtime/runtime.h"
#include "game/core/run_objects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/util/instances_named.h"
#include "game/dialogs/kit/zones.h"
#include "game/dialogs/package_dialog/dialog_actions.h"
#include "game/dialogs/package_dialog/dialog_buttons.h"
#include "game/dialogs/package_dialog/package_dialog.h"
#include "game/dialogs/package_dialog/text_fit.h"
#include "game/languages/package_texts.h"

namespace wy::game {
namespace {

constexpr const char* frame_name = "spr_frame_bg";
constexpr const char* pictures = "qib_android/ANDROID/";

// One text for make_texts; its position in the list becomes the index of its image in spr_text.
struct TextSpec {
    const char* key;
    int size, style, wrap;
};

// The text images of the configuration, origin at their top centre, kept in spr_text.
void make_texts(obj_qib_dlg_andr& d, std::initializer_list<TextSpec> texts) {
    for (const TextSpec& t : texts) {
        // A key without a translation is rendered as an empty string, so the build goes on.
        int image =
            qib_get_text_size(t.size, qib_get_loc_text(t.key).value_or(""), t.style, t.wrap);
        if (sprite_exists(image)) sprite_set_offset(image, sprite_get_width(image) / 2, 0);
        // Added even when the image does not exist, so the indices stay in step with the list:
        // spr_text[2] is the third entry whatever happened to the first two.
        d.spr_text.push_back(image);
    }
}

void set_frame(obj_qib_dlg_andr& d, const std::string& file) {
    d.sprite_index = load_sprite(frame_name, pictures + file);
    d.spr_dlg.push_back(d.sprite_index);
}

// Works for any button type with these four fields. The mode goes in before the first step, while
// the button still stands at its provisional place.
template <class Button>
Button& make_button(double x, double y, double depth, int mode, std::function<void()> action) {
    auto* b = rt().instance_create<Button>(x, y, depth);
    b->use_room = false;
    b->mode = mode;
    b->depth = depth;
    b->action = std::move(action);
    return *b;
}

void close_button(obj_qib_dlg_andr& d, double depth, int mode) {
    auto& b = make_button<obj_qib_btn_dlg_close_andr>(d.x, d.y, depth, mode, scr_close_dlg);
    b.sprite_index = rt().renderer().sprite_find("spr_btnClose");
}

void dialog_button(obj_qib_dlg_andr& d, int text, const char* name, const std::string& file,
                   int mode, std::function<void()> action) {
    // One less than the dialog's depth puts the button in front of the frame; with the dialog at
    // -101 it gets -102.
    auto& b = make_button<obj_qib_btn_dlg_andr>(100, 100, d.depth - 1, mode, std::move(action));
    b.spr = text;
    b.sprite_index = load_sprite(name, pictures + file);
}

void zone_text(obj_qib_dlg_andr& d, const char* name, int text) {
    InstanceId z = f_new_zone_text(name, 100, 10, {.view_mode = 1, .sprite = text});
    if (Instance* zone = rt().find(z)) {
        // The cast is unchecked: it relies on f_new_zone_text making an obj_zone_text_andr or a
        // type derived from it.
        static_cast<obj_zone_text_andr*>(zone)->col = kit_text_colour;
        zone->depth = d.depth - 1;
    }
    // The id is kept even if the lookup failed, since the dialog's destroy removes zones by this
    // list alone.
    d.spr_zone.push_back(z);
}

void picture_zone(obj_qib_dlg_andr& d, const char* zone, const char* name,
                  const std::string& file) {
    int picture = load_sprite(name, pictures + file);
    InstanceId z = f_new_zone(zone, 300, 300, {.view_mode = 1, .sprite = picture, .resize = false});
    // Same depth as the buttons and text zones, one in front of the frame.
    if (Instance* inst = rt().find(z)) inst->depth = d.depth - 1;
    d.spr_zone.push_back(z);
}

void build_rate_us(obj_qib_dlg_andr& d) {
    // Tells the controllers that the prompt has been shown as soon as the build starts, whatever
    // the parent answers later.
    for (auto* controller : instances_with<RateUsPromptTimer>(obj_QIB_andr_name))
        controller->mark_rate_us_shown();
    // Two in front of the frame, so the close button also lies over the buttons and zones, which
    // are one in front.
    close_button(d, d.depth - 2, 999);
    set_frame(d, "all/bg_rate.png");
    // Order matters: entries 0 and 1 become the button labels below, 2 and 3 the text zones. A new
    // entry belongs at the end, or the indices must change with it.
    make_texts(d, {{"rate_us", 32, text_style_bold, 200},
                   {"send_letter", 32, text_style_bold, 200},
                   {"like_game", 34, text_style_bold, 650},
                   {"rate_it", 34, text_style_bold, 900}});
    dialog_button(d, d.spr_text[0], "spr_rate", "all/spr_btn_long2.png", 23, scr_rate_us);
    dialog_button(d, d.spr_text[1], "spr_send", "all/spr_btn_long2.png", 25, scr_send_mail);
    zone_text(d, "rate_text2", d.spr_text[2]);
    zone_text(d, "rate_text3", d.spr_text[3]);
    picture_zone(d, "rate_us", "spr_tractor", "all/tractor_rate.png");
}

void build_no_internet(obj_qib_dlg_andr& d) {
    close_button(d, d.depth - 1, 0);
    set_frame(d, "spr_frame_dlg_andr.png");
    // Here entry 0 labels the button and entry 1 is the message.
    make_texts(d, {{"ok", 42, text_style_bold, 800}, {"no_connection", 42, text_style_plain, 900}});
    dialog_button(d, d.spr_text[0], "spr_ok", "all/btn_long.png", 20, scr_close_dlg);
    zone_text(d, "dlg7_6_text", d.spr_text[1]);
    picture_zone(d, "dlg7_6", "spr_no_inet", "all/spr_pic_dlg7_6.png");
}

}  // namespace

bool qib_scr_dlg_config(obj_qib_dlg_andr& dialog, const std::string& config) {
    // These elements belong to set 0. With another set in use nothing is built and the caller,
    // told false, removes the dialog.
    if (global.apk_os_version != 0) return false;
    if (config == rate_us_config) {
        build_rate_us(dialog);
    } else if (config == no_internet_config) {
        build_no_internet(dialog);
    } else {
        return false;
    }
    return true;
}

}  // namespace wy::game
