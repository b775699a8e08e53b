/*
 * Builds the parent-corner page from one randomly drawn row of a table. The row's two texts become
 * images; the title goes onto a long button that carries the row's action, while the question and
 * the picture become zones with a depth one lower than the button's. The text images are also
 * handed back through the caller's list.
 */
#include "game/dialogs/parent_corner/parent_corner_page.h"

#include "engine/draw/sprite.h"
#include "engine/runtime/runtime.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/util/dlog.h"
#include "game/dialogs/kit/zones.h"
#include "game/dialogs/package_dialog/dialog_actions.h"
#include "game/dialogs/package_dialog/dialog_buttons.h"
#include "game/languages/package_texts.h"
#include "game/menus/map/obj_menu_map.h"

namespace wy::game {
namespace {

struct Variant {
    const char* title_key;
    const char* question_key;
    const char* picture;
    void (*action)();
};

constexpr const char* picture_dir = "qib_android/ANDROID/dlg_3_2_Paid/";
const Variant variants[] = {
    {"rate_us", "like_game", "pic-smile_rm7_3_2_parent_corner_paid.png", &scr_rate_us},
    {"play_now", "new_build", "pic3_rm7_3_2_parent_corner_paid.png", &scr_play_now},
};

// The text of the key set into an image, its origin at its top centre; -1 when none is made.
int text_image(const char* key, int size, int wrap_width) {
    TextStyle style;
    style.language = global.current_mod;
    style.size = size;
    style.wrap_width = wrap_width;
    style.align = HAlign::center;
    SpriteId s = text_to_sprite(qib_get_loc_text(key).value_or(""), style);
    if (s >= 0) sprite_set_offset(s, sprite_get_width(s) / 2, 0);
    return s;
}

}  // namespace

void qib_scr_rm_config(const std::string& config, std::vector<int>& text_images) {
    dlog(config);
    if (config != parent_corner_page) return;
    // The draw gives 1 or 2 and the subtraction turns it into index 0 or 1. A third row in the
    // table would be reached only with the upper bound raised to 3.
    const Variant& v = variants[rt().random().irandom_range(1, 2) - 1];
    int title = text_image(v.title_key, 36, 400);
    int question = text_image(v.question_key, 39, 790);
    // Both go on the list even when they are -1, so the title stays ahead of the question and a
    // reader of the list has to expect -1.
    text_images.push_back(title);
    text_images.push_back(question);

    const View& view = rt().view();
    auto* button = rt().instance_create<obj_qib_btn_continue_andr>(view.x + 100, view.y + 100);
    button->sprite_index =
        load_sprite("spr_rate_rm3_2_paid", "qib_android/ANDROID/all/btn_long.png");
    button->spr = title;
    button->action = v.action;
    button->mode = long_button_slot;
    button->depth = long_button_depth;

    InstanceId q = f_new_zone_text(question_zone, 100, 10, {.sprite = question});
    // The zone is looked up by its id and skipped when not found. The cast relies on
    // f_new_zone_text making an obj_zone_text_andr.
    if (Instance* zone = rt().find(q)) {
        static_cast<obj_zone_text_andr*>(zone)->col = kit_text_colour;
        zone->depth = page_zone_depth;
    }
    int picture = load_sprite("spr_LIKE", std::string(picture_dir) + v.picture);
    InstanceId p = f_new_zone(picture_zone, 300, 300, {.sprite = picture, .resize = false});
    if (Instance* zone = rt().find(p)) zone->depth = page_zone_depth;
}

}  // namespace wy::game
